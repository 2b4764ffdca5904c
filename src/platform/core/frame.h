#pragma once
// One frame of the game. Both drivers, every test fixture and every bench run their frames
// through runFrame; nothing else strings the phases together. The services above the core
// (input, GUI, audio, ads, scene loading) take part through the hooks a program fills once: a
// physics test leaves the GUI and audio hooks empty, the game fills them all (gameFrameHooks).
#include <functional>

struct FrameHooks {
  std::function<void()> beginInput;                     // this frame's input becomes current
  std::function<void(int width, int height)> beginGui;  // the GUI backend opens its frame
  std::function<void()> endGui;
  std::function<void(float seconds)> advanceAudio;      // empty where a sound device mixes
  std::function<void()> deliverCallbacks;               // ad callbacks, on the main thread
  std::function<void()> endFrame;                       // after the engine's own end of frame
  std::function<void()> sceneReplaced;                  // the frame ended in another scene
};

struct FrameView {
  int width = 800, height = 480;  // the screen the GUI lays out for, pixels
  std::function<void()> render;   // draws the scene; empty without a window
  std::function<void()> present;  // after the GUI pass: screenshot, swap
};

// One frame of dtSeconds real time: input, the simulation (fixed steps, update, late update),
// the optional render step, the GUI pass, audio, callbacks, then a pending scene load.
void runFrame(const FrameHooks& hooks, float dtSeconds, const FrameView& view = {});

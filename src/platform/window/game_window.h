#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context, the frame's window events
// and the back buffer. Only the windowed driver opens one; a headless run never does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/window_fit.h"

class Engine;
class SdlInput;
struct SDL_Window;

class GameWindow {
 public:
  struct Icon {
    int size = 0;                   // pixels on a side
    const uint8_t* rgba = nullptr;  // size x size pixels, rows top-down
  };
  // Starts SDL's video, events and pads, then a resizable window of `size` (cut down to the
  // part of the display it may cover), full screen when asked, with the icon and a GL 3.3
  // core context that swaps with the display. Null, with the reason in error, when it cannot.
  static std::unique_ptr<GameWindow> open(const std::string& title, PixelSize size, bool fullscreen, const Icon& icon,
                                          std::string& error);
  // The context, the window, then SDL itself.
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  PixelSize drawableSize() const;
  // The display's refresh rate in Hz; 0 when unknown.
  int refreshRate() const;

  struct Events {
    bool quit = false;
    bool screenshotKey = false;  // F12 this frame
    bool any = false;            // any event at all: input, or the window shown, moved or resized
  };
  // This frame's events, handed to the GUI backend and to input. The window's own keys
  // (Alt+Enter and F11 toggle full screen, F12 asks for a screenshot) are taken here and never
  // reach the game; focus loss, minimising and a pad pulled out pause the engine as the
  // system would, and focus coming back resumes it.
  Events pollEvents(SdlInput& input, Engine& engine);
  // Off for a run nobody plays (the autopilot, a benchmark): it must run to its end whatever
  // the desktop does with the focus.
  void setPausesWhenAway(bool pauses) { pausesWhenAway_ = pauses; }
  // A resolution or full-screen change the game asked for (Screen::setResolution); a window
  // size larger than the display's usable part is cut down to it, and a window that would now
  // hang off the display is moved back onto it.
  void applyRequestedResolution();
  bool isFullScreen() const;
  // The player changed the window this run (F11, Alt+Enter, or dragged its size): what
  // windowedSize and isFullScreen say is worth keeping for the next run.
  bool playerChangedWindow() const { return playerChanged_; }
  // The window's size the last time it was not full screen, in screen coordinates.
  PixelSize windowedSize() const { return windowed_; }
  // The GUI backend draws into this window's context from now on.
  bool startGui();
  // The back buffer as top-down RGB rows.
  std::vector<uint8_t> readBackBuffer(int width, int height) const;
  void swap();

 private:
  GameWindow() = default;
  void toggleFullscreen();
  void setFullScreen(bool on);
  void checkFullScreenTookEffect();
  // Frames a full-screen request gets before the window is checked for having covered the
  // display.
  static constexpr int kFramesToCheckFullScreen = 45;
  PixelSize usableDisplaySize() const;
  void keepOnDisplay(PixelSize size);

  void noteWindowedSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool playerChanged_ = false;
  bool ownResize_ = false;  // the next resize is the game's own request, not the player's
  bool pausesWhenAway_ = true;
  bool coveringDisplay_ = false;  // full screen done by hand: a borderless window over the display
  int checkFullScreenIn_ = 0;
  PixelSize sizeBeforeFullScreen_;  // the GL drawable's real size when full screen was asked for
  PixelSize windowed_;
};

#pragma once
// Turns SDL's events into the game's InputFrame: keyboard, mouse, touches, the accelerometer
// and game controllers (hot-plugged). Only the windowed driver uses it.
#include <map>
#include <set>
#include <vector>

#include "platform/input/input.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The window's size in pixels, to flip y and to scale normalised touch positions.
  void setWindowSize(int width, int height);
  void processEvent(const SDL_Event& event);
  // A key press the window handled itself (full screen, screenshot): neither it nor its release
  // reaches the game. Call instead of processEvent for that event.
  void takeWindowKey(const SDL_Event& event);
  // The frame so far; touches that ended are dropped after it is read.
  InputFrame takeFrame();
  // Short rumble on every pad that has one; false when none could.
  bool rumble(int milliseconds);

 private:
  void openController(int deviceIndex);
  InputFrame frame_;
  std::map<long long, Touch> touches_;
  std::vector<Touch> finished_;  // touches that ended this frame, before the live ones
  std::set<int> windowKeys_;     // scancodes whose release the window keeps
  std::map<int, _SDL_GameController*> controllers_;
  _SDL_Sensor* accelerometer_ = nullptr;
  int width_ = 800, height_ = 480;
  float triggerLeft_ = 0, triggerRight_ = 0;
};

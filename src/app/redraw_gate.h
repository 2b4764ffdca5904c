#pragma once
// Decides, frame by frame, whether the windowed driver draws and presents: a frame whose
// picture would equal the one on screen is left undrawn, which keeps a still menu or a paused
// race near zero CPU on a software renderer. Input, a window event or a wanted screenshot
// always draw, and so does the first frame after any change, so a sliding carousel or a
// turning car draws every frame while it moves. A still screen is still redrawn every
// kRefreshPeriod, so a change no signature sees cannot stay off screen for long.
#include <chrono>
#include <cstdint>

class RedrawGate {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kRefreshPeriod = std::chrono::seconds(1);

  struct Frame {
    bool forced = false;     // input or a window event came, or a screenshot is wanted
    uint64_t signature = 0;  // what the frame would show (GUI lists, 3D scene, texture edits)
    Clock::time_point now;
  };
  // Whether to draw this frame; a frame drawn becomes the one on screen.
  bool shouldDraw(const Frame& frame);

 private:
  bool drawnOnce_ = false;
  uint64_t shown_ = 0;
  Clock::time_point shownAt_{};
};

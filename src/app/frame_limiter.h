#pragma once
// Holds the windowed driver to the display's refresh rate, sleeping between frames, so menus
// and pauses leave the machine idle (a swap interval does nothing without a real vsync, as on
// a software renderer). A --benchmark run and the "uncapped" setting go without it.
#include <chrono>

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // refreshHz <= 0 (unknown) means 60.
  explicit FrameLimiter(int refreshHz);
  Clock::duration period() const { return period_; }

  // Sleeps until this frame's slot has passed.
  void wait();

  // The end of the next frame's slot: one period after the last, or one period from now when
  // the game has fallen more than a period behind (a slow frame is not made up for with a
  // burst of fast ones).
  static Clock::time_point nextDeadline(Clock::time_point previous, Clock::time_point now, Clock::duration period);

 private:
  Clock::duration period_;
  Clock::time_point deadline_{};
};

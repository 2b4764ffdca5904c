/*
 * Paces a loop by sleeping to a series of deadlines, each built on the last so that small
 * oversleeps do not add up.
 */
#include "app/frame_limiter.h"

#include <thread>

FrameLimiter::FrameLimiter(int refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60)))) {}

FrameLimiter::Clock::time_point FrameLimiter::nextDeadline(Clock::time_point previous, Clock::time_point now,
                                                           Clock::duration period) {
  const Clock::time_point next = previous + period;
  // With a 16 ms period and previous at 100, now 130 keeps 116, while now 140 gives 156.
  return next < now - period ? now + period : next;
}

void FrameLimiter::wait() {
  const Clock::time_point now = Clock::now();
  deadline_ = deadline_ == Clock::time_point{} ? now + period_ : nextDeadline(deadline_, now, period_);
  std::this_thread::sleep_until(deadline_);
}

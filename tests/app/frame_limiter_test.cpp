// The windowed driver's frame pacing.
#include "app/frame_limiter.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;

TEST(FrameLimiter, PacesAtTheRefreshRateOr60WhenUnknown) {
  EXPECT_NEAR(std::chrono::duration<double>(FrameLimiter(60).period()).count(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(std::chrono::duration<double>(FrameLimiter(144).period()).count(), 1.0 / 144, 1e-9);
  // Zero and negative rates must not reach the division: both give the 60 Hz period.
  EXPECT_NEAR(std::chrono::duration<double>(FrameLimiter(0).period()).count(), 1.0 / 60, 1e-9);
  EXPECT_NEAR(std::chrono::duration<double>(FrameLimiter(-5).period()).count(), 1.0 / 60, 1e-9);
}

TEST(FrameLimiter, KeepsTheBeatAndDropsWhatASlowFrameLost) {
  const Clock::time_point t0{};
  const auto period = 10ms;
  struct Case {
    const char* what;
    Clock::duration now;       // since t0, where the last deadline was
    Clock::duration expected;  // next deadline since t0
  };
  // The last deadline is 0 and the period 10 ms, so the next slot is at 10. At 14 that slot is
  // only 4 ms past and is kept; at 25 it is 15 ms past, more than a period, so the beat restarts
  // at 25 + 10 = 35.
  const Case cases[] = {
      {"early: the next slot", 3ms, 10ms},
      {"a little late: still the next slot, so the beat holds", 14ms, 10ms},
      {"more than a period late: a fresh slot from now", 25ms, 35ms},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameLimiter::nextDeadline(t0, t0 + c.now, period) - t0, c.expected) << c.what;
}

TEST(FrameLimiter, WaitsOutEachFrame) {
  FrameLimiter limiter(200);  // 5 ms
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 4; ++i) limiter.wait();
  // Four waits must fill 20 ms, the first included. There is no upper bound, since a sleep may
  // overrun on a busy machine.
  EXPECT_GE(Clock::now() - start, 4 * limiter.period());
}

}  // namespace

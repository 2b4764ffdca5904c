// The windowed driver's choice of which frames to draw.
#include "app/redraw_gate.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Clock = RedrawGate::Clock;

TEST(RedrawGate, DrawsWhatChangesAndSkipsAStillPicture) {
  const Clock::time_point t0{};
  struct Step {
    const char* what;
    bool forced;
    uint64_t signature;
    Clock::duration at;  // since t0
    bool draws;
  };
  // All steps go through one gate, so their order matters: each result depends on the picture and
  // time of the last draw.
  const Step steps[] = {
      {"the first frame draws, whatever it shows", false, 7, 0ms, true},
      {"the same picture again is skipped", false, 7, 16ms, false},
      {"and again", false, 7, 33ms, false},
      {"a different picture draws at once", false, 8, 50ms, true},
      {"an animation draws every frame while it moves", false, 9, 66ms, true},
      {"it stops: skipped", false, 9, 83ms, false},
      {"input draws even when nothing seems to change", true, 9, 100ms, true},
      {"still again", false, 9, 116ms, false},
      {"a still screen is redrawn once the refresh period has passed", false, 9,
       100ms + RedrawGate::kRefreshPeriod, true},
      {"going back to an earlier picture is a change too", false, 8, 1200ms, true},
  };
  RedrawGate gate;
  // A forced draw counts as a draw too: the one at 100 ms makes the same picture at 116 ms a skip
  // and starts the refresh period anew. Signature 8 returns at the end and draws, because only the
  // last drawn picture is compared, not all earlier ones.
  for (const Step& s : steps) EXPECT_EQ(gate.shouldDraw({s.forced, s.signature, t0 + s.at}), s.draws) << s.what;
}

}  // namespace

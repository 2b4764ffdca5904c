// A held key repeats after a delay, at a steady pace, and stops when let go.
#include "platform/input/key_repeat.h"

#include <gtest/gtest.h>

namespace {

// Repeats counted over a run of 10 ms frames with the key held from 0 until releaseAt.
int repeatsWhileHeld(float releaseAt, float until = 2.0f) {
  KeyRepeat r;
  int total = 0;
  for (float t = 0; t < until; t += 0.01f) total += r.update(t < releaseAt, t);
  return total;
}

TEST(KeyRepeat, StartsAfterTheDelayAndStopsOnRelease) {
  struct Case { float heldSeconds; int repeats; const char* why; };
  const Case cases[] = {
      {0.05f, 0, "a tap never repeats"},
      {0.39f, 0, "still inside the delay"},
      {0.45f, 1, "the first repeat at the delay"},
      {1.0f, 8, "then one every interval: 0.4 .. 0.96"},
  };
  for (const Case& c : cases) EXPECT_EQ(repeatsWhileHeld(c.heldSeconds), c.repeats) << c.why;
}

TEST(KeyRepeat, ASlowFrameCatchesUpAFewStepsAndAPressStartsAfresh) {
  KeyRepeat r;
  EXPECT_EQ(r.update(true, 0), 0);
  EXPECT_EQ(r.update(true, 5.0f), 4) << "a stall of seconds does not fire dozens";
  EXPECT_EQ(r.update(true, 5.05f), 0);
  EXPECT_EQ(r.update(true, 5.09f), 1);
  EXPECT_EQ(r.update(false, 5.1f), 0);
  EXPECT_EQ(r.update(true, 5.2f), 0) << "a new press waits the delay again";
  EXPECT_EQ(r.update(true, 5.5f), 0);
  EXPECT_EQ(r.update(true, 5.61f), 1);
}

}  // namespace

// The display's read-outs as text.
#include <gtest/gtest.h>

#include "hud/race_texts.h"

namespace {

TEST(RaceTexts, SpeedIsTheWholePartOfThreeTimesUnitsPerSecond) {
  const struct { float speed; const char* shown; } cases[] = {
      {0.0f, "0"}, {33.4f, "100"}, {33.3f, "99"}, {100.0f, "300"}, {0.3f, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceTexts::speed(c.speed), c.shown) << c.speed;
}

// Fractions of a second are dropped and neither part is padded: 65 s is 1 minute and 5 seconds, so
// "1:5", not "1:05".
TEST(RaceTexts, ClockShowsMinutesAndSecondsWithoutLeadingZeros) {
  const struct { float seconds; const char* shown; } cases[] = {
      {0.0f, "0:0"}, {59.9f, "0:59"}, {65.0f, "1:5"}, {605.5f, "10:5"}, {600.0f, "10:0"},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceTexts::clock(c.seconds), c.shown) << c.seconds;
}

// A limit already passed (60 with 61 gone) gives exactly 0, not -1. The huge limit reads 33333333
// * 60 + 20 = 2,000,000,000 seconds.
TEST(RaceTexts, TimeLeftNeverGoesBelowZero) {
  EXPECT_FLOAT_EQ(RaceTexts::remaining(120, 60.1f), 59.9f);
  EXPECT_EQ(RaceTexts::clock(RaceTexts::remaining(120, 60.1f)), "0:59");
  EXPECT_EQ(RaceTexts::remaining(60, 61), 0.0f);
  EXPECT_EQ(RaceTexts::clock(RaceTexts::remaining(60, 61)), "0:0");
  // A limit no race reaches (a huge --duration) still gives a finite clock.
  EXPECT_EQ(RaceTexts::clock(RaceTexts::remaining(1e30f, 0)), "33333333:20");
}

// The number shown is laps minus left. With left at -1 that makes 3 + 1 = 4, which a normal race
// caps at its 3 laps and a time trial shows as it is.
TEST(RaceTexts, LapCountStopsAtTheRaceLapsOnlyInNormalRaces) {
  const struct { GAME_MODE mode; int laps, left, shown; } cases[] = {
      {GAME_MODE::NORMAL, 3, 3, 0},     {GAME_MODE::NORMAL, 3, 1, 2},
      {GAME_MODE::NORMAL, 3, -1, 3},    // the finish line crossed a fourth time
      {GAME_MODE::TIME_TRIAL, 3, -1, 4}, {GAME_MODE::TIME_TRIAL, 10, 8, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceTexts::lapNumber(c.mode, c.laps, c.left), c.shown) << static_cast<int>(c.mode) << " " << c.left;
}

TEST(RaceTexts, PlaceIsOrderOverCars) { EXPECT_EQ(RaceTexts::place(2, 6), "2/6"); }

// The digit is 3 minus the whole seconds gone by, so it changes exactly at 1.0 and 2.0: 1.99 still
// gives 3 - 1 = 2.
TEST(RaceTexts, CountdownCountsThreeTwoOne) {
  const struct { float countdown; int digit; } cases[] = {
      {0.0f, 3}, {0.99f, 3}, {1.0f, 2}, {1.99f, 2}, {2.0f, 1}, {2.99f, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceTexts::countdownDigit(c.countdown), c.digit) << c.countdown;
}

}  // namespace

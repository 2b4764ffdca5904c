// The win and lose screens' numbers for a table of finished races.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menus/result_screen_texts.h"

namespace {
RaceResult quickNormal(int numberRaces, int lapsLeft) {
  RaceResult r;
  r.mode = GAME_MODE::NORMAL;
  r.numberRaces = numberRaces;
  r.lapsLeft = lapsLeft;
  return r;
}
}  // namespace

TEST(ResultLaps, NormalRacesAreCappedAtTheLapCountAndTimedModesAreNot) {
  struct Case {
    GAME_MODE mode;
    int numberRaces, lapsLeft, shown;
  } cases[] = {
      {GAME_MODE::NORMAL, 3, -1, 3},       // finished: one lap past zero is not a fourth lap
      {GAME_MODE::NORMAL, 3, 0, 3},
      {GAME_MODE::NORMAL, 3, 2, 1},        // lost half way
      {GAME_MODE::NORMAL, 3, 3, 0},
      {GAME_MODE::TIME_TRIAL, 3, -1, 4},   // timed modes show the plain difference
      {GAME_MODE::CHECK_POINT, 2, -3, 5},
      {GAME_MODE::TIME_TRIAL, 10, 8, 2},
  };
  for (const Case& c : cases) {
    RaceResult r = quickNormal(c.numberRaces, c.lapsLeft);
    r.mode = c.mode;
    EXPECT_EQ(composeResultTexts(r).laps, std::to_string(c.shown))
        << GameData::modeName(c.mode) << " " << c.numberRaces << " laps, " << c.lapsLeft << " left";
  }
}

TEST(ResultTime, WholeSecondsAsMinutesAndSecondsWithoutLeadingZeros) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{0, "0:0"},        {59.9f, "0:59"},   {60, "1:0"},     {61, "1:1"},
               {65, "1:5"},       {600, "10:0"},     {3600, "60:0"},  {3599.99f, "59:59"},
               {-3, "0:0"},       // a clock that never ran
               {std::numeric_limits<float>::quiet_NaN(), "0:0"},
               {1e20f, "35791394:7"}};  // as long as a whole number of seconds can be
  for (const Case& c : cases) EXPECT_EQ(raceTimeText(c.seconds), c.shown) << c.seconds;
}

TEST(ResultReward, WonCareerLevelsShowFortyPercentTruncatedPlusThePickedUpCoins) {
  struct Case {
    int level, levelStars, reward, dollar;
    const char* shown;
  } cases[] = {
      {4, 3, 1700, 300, "980$"},   // 680 + 300
      {4, 1, 550, 0, "220$"},
      {4, 1, 550, 45, "265$"},
      {4, 2, 999, 0, "399$"},      // 399.6 truncated
      {7, 1, 1, 0, "0$"},          // 0.4 truncated
      {4, 0, 1700, 300, "2000$"},  // a level never finished pays in full
      {-1, 3, 800, 120, "920$"},   // a quick race pays in full whatever is stored
      {-1, 0, 0, 0, "0$"},
  };
  for (const Case& c : cases) {
    RaceResult r;
    r.level = c.level;
    r.levelStars = c.levelStars;
    r.reward = c.reward;
    r.dollar = c.dollar;
    EXPECT_EQ(composeResultTexts(r).reward, c.shown) << "level " << c.level << " reward " << c.reward;
  }
}

TEST(ResultRank, PlaceIsShownAndARaceWithoutStandingsLeavesRankAndLapsEmpty) {
  RaceResult r = quickNormal(3, 0);
  r.place = 4;
  r.raceSeconds = 75;
  ResultTexts t = composeResultTexts(r);
  EXPECT_EQ(t.rank, "4");
  EXPECT_EQ(t.time, "1:15");

  r.hasStandings = false;
  t = composeResultTexts(r);
  EXPECT_EQ(t.rank, "");
  EXPECT_EQ(t.laps, "");
  EXPECT_EQ(t.time, "1:15");
  EXPECT_EQ(t.reward, "0$");
}

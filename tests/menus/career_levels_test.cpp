// The 36 career levels as playing a tile writes them, what opens each, and the coins each pays
// for three, two and one star.
#include <gtest/gtest.h>

#include "menus/career_levels.h"
#include "race/career_reward.h"
#include "race/game_data.h"

namespace {
using M = MAP_NAME;
using G = GAME_MODE;
// Checks each career level against a table kept apart from the game's own level data. One loop
// puts marker values into the static GameData, has CareerLevels write a level's race, and compares
// the result with that level's row. It then tests the lock rule on both sides of its limit, and
// last the pay, which is looked up from the map and mode just written, so the write has to come
// first.
constexpr int PREV = -1;  // opens once the level before has a star

// One level's expected values. A limit that the mode does not use is 0 here and is never compared:
// the test expects such a GameData field to be left alone, not set to 0.
struct Row {
  MAP_NAME map;
  GAME_MODE mode;
  int laps;
  float duration;  // seconds
  int checkpoints;
  int opponents;
  int opens;  // 0 always, PREV, or the star total needed
  int reward[3];  // for 3, 2 and 1 stars
};

// A row's position is its level number, so inserting or moving a row changes what every later
// level is checked against. Rows with the same map and mode need the same rewards, because pay
// depends on those two and not on the level: 0, 6, 18 and 24 are all HANOI NORMAL with 1200, 600
// and 250.
constexpr Row kRows[CareerLevels::COUNT] = {
    {M::HANOI, G::NORMAL, 2, 0, 0, 4, 0, {1200, 600, 250}},  // 0
    {M::CHINA, G::NORMAL, 3, 0, 0, 5, PREV, {2200, 1100, 550}},  // 1
    {M::TOKYO, G::CHECK_POINT, 0, 90, 3, 3, PREV, {2000, 1200, 520}},  // 2
    {M::PARIS, G::TIME_TRIAL, 0, 120, 0, 4, PREV, {3500, 1500, 700}},  // 3
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 5, 12, {1700, 1100, 550}},  // 4
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 3, 15, {3500, 1500, 700}},  // 5
    {M::HANOI, G::NORMAL, 1, 0, 0, 3, 18, {1200, 600, 250}},  // 6
    {M::CHINA, G::CHECK_POINT, 0, 90, 4, 4, 21, {2500, 1200, 520}},  // 7
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 1, 24, {1700, 1100, 550}},  // 8
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 1, 27, {3500, 1500, 700}},  // 9
    {M::NEWYORK, G::TIME_TRIAL, 0, 120, 0, 4, PREV, {2500, 1500, 700}},  // 10
    {M::TOKYO, G::CHECK_POINT, 0, 90, 5, 2, PREV, {2000, 1200, 520}},  // 11
    {M::HANOI, G::CHECK_POINT, 0, 90, 5, 3, PREV, {1500, 700, 220}},  // 12
    {M::CHINA, G::TIME_TRIAL, 0, 90, 0, 3, PREV, {3000, 1500, 700}},  // 13
    {M::PARIS, G::CHECK_POINT, 0, 90, 6, 5, PREV, {3000, 1200, 520}},  // 14
    {M::NEWYORK, G::NORMAL, 3, 0, 0, 5, PREV, {1700, 1100, 550}},  // 15
    {M::NEVADA, G::CHECK_POINT, 0, 90, 6, 2, PREV, {3000, 1200, 520}},  // 16
    {M::PARIS, G::TIME_TRIAL, 0, 90, 0, 4, PREV, {3500, 1500, 700}},  // 17
    {M::HANOI, G::NORMAL, 3, 0, 0, 4, PREV, {1200, 600, 250}},  // 18
    {M::CHINA, G::NORMAL, 3, 0, 0, 5, PREV, {2200, 1100, 550}},  // 19
    {M::TOKYO, G::CHECK_POINT, 0, 120, 6, 3, PREV, {2000, 1200, 520}},  // 20
    {M::PARIS, G::TIME_TRIAL, 0, 120, 0, 4, PREV, {3500, 1500, 700}},  // 21
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 5, 66, {1700, 1100, 550}},  // 22
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 3, 69, {3500, 1500, 700}},  // 23
    {M::HANOI, G::NORMAL, 1, 0, 0, 3, 72, {1200, 600, 250}},  // 24
    {M::CHINA, G::CHECK_POINT, 0, 120, 6, 4, 75, {2500, 1200, 520}},  // 25
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 1, 78, {1700, 1100, 550}},  // 26
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 1, 81, {3500, 1500, 700}},  // 27
    {M::NEWYORK, G::TIME_TRIAL, 0, 120, 0, 4, PREV, {2500, 1500, 700}},  // 28
    {M::TOKYO, G::CHECK_POINT, 0, 120, 7, 2, PREV, {2000, 1200, 520}},  // 29
    {M::HANOI, G::CHECK_POINT, 0, 120, 7, 3, PREV, {1500, 700, 220}},  // 30
    {M::CHINA, G::TIME_TRIAL, 0, 90, 0, 3, PREV, {3000, 1500, 700}},  // 31
    {M::PARIS, G::CHECK_POINT, 0, 150, 8, 5, PREV, {3000, 1200, 520}},  // 32
    {M::NEWYORK, G::NORMAL, 3, 0, 0, 5, PREV, {1700, 1100, 550}},  // 33
    {M::NEVADA, G::CHECK_POINT, 0, 150, 9, 2, PREV, {3000, 1200, 520}},  // 34
    {M::PARIS, G::TIME_TRIAL, 0, 90, 0, 4, PREV, {3500, 1500, 700}},  // 35
};

TEST(CareerLevelRows, EveryLevelWritesItsRaceOpensByItsRuleAndPaysItsRewards) {
  // Has to be a value that no row contains, or a stray write could pass as untouched.
  constexpr int kUntouched = -7;
  for (int i = 0; i < CareerLevels::COUNT; ++i) {
    SCOPED_TRACE("level " + std::to_string(i));
    const Row& row = kRows[i];
    // The reset comes before the markers, since it would overwrite them.
    GameData::resetToInitialValues();
    GameData::numberRaces = kUntouched;
    GameData::duration = kUntouched;
    GameData::numberCheckpoints = kUntouched;
    CareerLevels::writeRaceConfiguration(i);
    EXPECT_EQ(GameData::level, i);
    EXPECT_EQ(GameData::selectedMap, row.map);
    EXPECT_EQ(GameData::selectedMode, row.mode);
    EXPECT_EQ(GameData::numberEnemies, row.opponents);
    // Only the limits of the level's own mode are written.
    EXPECT_EQ(GameData::numberRaces, row.mode == G::NORMAL ? row.laps : kUntouched);
    // Both timed modes write a duration. Level 2, a CHECK_POINT race, ends with 90 seconds and 3
    // checkpoints while its laps stay at -7.
    EXPECT_EQ(GameData::duration, row.mode == G::NORMAL ? kUntouched : row.duration);
    EXPECT_EQ(GameData::numberCheckpoints, row.mode == G::CHECK_POINT ? row.checkpoints : kUntouched);

    if (row.opens == 0) {
      EXPECT_FALSE(CareerLevels::lockState(i, 0, 0).locked);
    } else if (row.opens == PREV) {
      // 108 is 36 levels times 3 stars: even a full total does not stand in for a star on the
      // level before.
      EXPECT_TRUE(CareerLevels::lockState(i, 108, 0).locked);
      EXPECT_FALSE(CareerLevels::lockState(i, 0, 1).locked);
    } else {
      // Level 4 stays locked at 11 stars with 3 on level 3, and opens at 12 with none there.
      EXPECT_TRUE(CareerLevels::lockState(i, row.opens - 1, 3).locked);
      EXPECT_FALSE(CareerLevels::lockState(i, row.opens, 0).locked);
    }

    for (int stars = 3; stars >= 1; --stars)
      EXPECT_EQ(careerReward(GameData::selectedMap, GameData::selectedMode, stars), row.reward[3 - stars])
          << stars << " stars";
  }
  // GameData is static, so the markers and the last level's race would otherwise reach the next
  // test in this process.
  GameData::resetToInitialValues();
}

}  // namespace

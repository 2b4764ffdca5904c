/*
 * Pins the race settings' defaults and the lookups from ids to scene names, car names and paint
 * colours, including the fallback for ids out of range. The settings are static fields shared by
 * the whole process, so the fixture resets the engine around each test.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "race/game_data.h"

namespace {

struct GameDataTest : ::testing::Test {
  // Resetting before as well as after keeps a test independent of whatever ran earlier in the
  // process, which the check of the defaults relies on.
  void SetUp() override { Engine::instance().resetAll(); }
  void TearDown() override { Engine::instance().resetAll(); }
};

TEST_F(GameDataTest, AFreshProcessIsAQuickNormalRaceOnTokyo) {
  EXPECT_EQ(GameData::selectedMap, MAP_NAME::TOKYO);
  EXPECT_EQ(GameData::selectedMode, GAME_MODE::NORMAL);
  EXPECT_EQ(GameData::level, -1);
  EXPECT_EQ(GameData::numberRaces, 10);
  EXPECT_FLOAT_EQ(GameData::duration, 120);
  EXPECT_EQ(GameData::numberCheckpoints, 4);
  EXPECT_EQ(GameData::numberEnemies, 5);
  EXPECT_FALSE(GameData::isFirstRacer || GameData::isNitroFull || GameData::isDoubleReward);
}

TEST_F(GameDataTest, MapIdsOutsideTheSixMapsFallBackToZero) {
  // Values past either end are cast to the enum on purpose: 6, 7 and -1 must all give id 0.
  const struct { int value; int id; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 0}, {7, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(GameData::getMapID(static_cast<MAP_NAME>(c.value)), c.id) << c.value;
  EXPECT_EQ(GameData::raceSceneName(MAP_NAME::NEVADA), "SLevel_3");
  // The scene name goes through the same fallback: 9 is no map, so the suffix is 0.
  EXPECT_EQ(GameData::raceSceneName(static_cast<MAP_NAME>(9)), "SLevel_0");
}

TEST_F(GameDataTest, CarNamesWithOutOfRangeDefault) {
  const char* names[] = {"ASTON MARTIN DB9",  "AUDI R8",          "BENTLEY V8",        "FERRARI 458 ITALIA",
                         "LAMBORHINI LP560",  "LAMBORGHINI VENENO", "MARUSSIA B2",     "MASERATI GRAN TURISMO",
                         "MERCEDES BENZ SLS", "PORSCHE 911",      "OTO"};
  // The index is the car id, so the order of the names matters as much as their text.
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(GameData::getCarName(i), names[i]);
  EXPECT_EQ(GameData::getCarName(11), "ASTON MARTIN DB9");
  EXPECT_EQ(GameData::getCarName(-1), "ASTON MARTIN DB9");
}

TEST_F(GameDataTest, PaintColoursWithWhiteForUnknownIds) {
  // White is the colour of id 0 as well as the fallback, so a white result does not show that an
  // id is unknown. Ids 4 and 10 share one colour.
  const struct { int id; float r, g, b; } cases[] = {
      {0, 1, 1, 1},          {1, 0.318f, 0.318f, 0.318f}, {2, 0, 0.502f, 0.486f},
      {3, 0.271f, 0.529f, 0}, {4, 1, 0.973f, 0},          {5, 1, 0.471f, 0},
      {6, 0.847f, 0.059f, 0.059f}, {7, 0.361f, 0, 0.302f}, {8, 0, 0.51f, 0.898f},
      {9, 0, 0, 0},          {10, 1, 0.973f, 0},         {11, 1, 1, 1},
      {-1, 1, 1, 1},         {1000, 1, 1, 1},
  };
  for (const auto& c : cases) {
    const Color color = GameData::GetCarColor(c.id);
    EXPECT_FLOAT_EQ(color.r, c.r) << c.id;
    EXPECT_FLOAT_EQ(color.g, c.g) << c.id;
    EXPECT_FLOAT_EQ(color.b, c.b) << c.id;
    EXPECT_FLOAT_EQ(color.a, 1) << c.id;
  }
}

TEST_F(GameDataTest, ResetItemClearsAllThreeBoostsAndNothingElse) {
  GameData::isFirstRacer = GameData::isNitroFull = GameData::isDoubleReward = true;
  // 3 differs from the default of 10, so a reset that restored the defaults would fail the last
  // check.
  GameData::numberRaces = 3;
  GameData::resetItem();
  EXPECT_FALSE(GameData::isFirstRacer || GameData::isNitroFull || GameData::isDoubleReward);
  EXPECT_EQ(GameData::numberRaces, 3);
}

}  // namespace

#include "race/race_summary.h"
#include "race_fixture.h"

namespace {

using RaceSummaryTest = RaceTest;

TEST_F(RaceSummaryTest, OutsideARaceTheStateIsNone) {
  ProfileManager::userProfile->setCash(1234);
  const nlohmann::json line = RaceSummary::capture().toJson();
  EXPECT_EQ(line["scene"], "SLevel_0");
  EXPECT_EQ(line["state"], "NONE");
  EXPECT_EQ(line["cash"], 1234);
  for (const char* key : {"place", "cars", "laps", "checkpoints", "reward", "dollar", "stars", "race_time"})
    EXPECT_TRUE(line.contains(key)) << key;
}

TEST_F(RaceSummaryTest, ReportsTheRaceAsTheResultScreensShowIt) {
  registerBareCarTemplates();
  GameData::numberRaces = 3;
  Map& map = makeMap();
  Game& game = makeGame(map);
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  game.carManager->carInfo[0]->numberRaces = -1;  // finished: one pass past the last lap
  game.setReward(600);
  const RaceSummary s = RaceSummary::capture();
  EXPECT_EQ(s.state, "RUNNING");
  EXPECT_EQ(s.cars, 6);
  EXPECT_GE(s.place, 1);
  EXPECT_LE(s.place, 6);
  EXPECT_EQ(s.laps, 3);
  EXPECT_EQ(s.reward, 600);
  EXPECT_GT(s.race_time, 0);
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  EXPECT_EQ(RaceSummary::capture().laps, 4);
}

}  // namespace

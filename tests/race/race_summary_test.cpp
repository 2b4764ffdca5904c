/*
 * Checks the one-line JSON report of a run: which fields are filled in, in what order, and how
 * race values are derived. capture() takes a snapshot of the current scene, profile and race, and
 * the caller then fills in what it alone knows, such as the frame count and wall time, before
 * toJson(). Fields of a race are present but null when there is none, so a reader can rely on the
 * keys.
 */
#include "race/race_summary.h"

#include <nlohmann/json.hpp>

#include "race_fixture.h"

namespace {

using RaceSummaryTest = RaceTest;

TEST_F(RaceSummaryTest, OutsideARaceOnlyTheSceneAndProfileHaveValues) {
  ProfileManager::userProfile->setCash(1234);
  RaceSummary summary = RaceSummary::capture();
  summary.frames = 12;
  const nlohmann::json line = nlohmann::json::parse(summary.toJson());
  EXPECT_EQ(line["scene"], "SLevel_0");
  EXPECT_EQ(line["cash"], 1234);
  EXPECT_EQ(line["frames"], 12);
  // The key must exist and be null; leaving it out would not do.
  for (const char* key : {"state", "place", "cars", "laps", "checkpoints", "reward", "dollar", "race_time"})
    EXPECT_TRUE(line.contains(key) && line[key].is_null()) << key;
}

TEST_F(RaceSummaryTest, AMenuRunStoppedByTheTimeCapSaysSoAndStillHasNoRaceFields) {
  RaceSummary summary = RaceSummary::capture();
  // Setting the state by hand must not make the race fields look valid: they stay null.
  summary.state = "TIMEOUT";  // as the driver marks a run its game-time cap stopped
  const nlohmann::json line = nlohmann::json::parse(summary.toJson());
  EXPECT_EQ(line["state"], "TIMEOUT");
  for (const char* key : {"place", "cars", "laps", "checkpoints", "reward", "dollar", "race_time", "resets"})
    EXPECT_TRUE(line.contains(key) && line[key].is_null()) << key;
}

TEST_F(RaceSummaryTest, TheLineCarriesItsFieldsInTheDocumentedOrder) {
  registerBareCarTemplates();
  makeGame(makeMap());
  frames(10);
  RaceSummary summary = RaceSummary::capture();
  summary.frames = 10;
  summary.wall_seconds = 0.5;
  const std::string text = summary.toJson();
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // The ordered type keeps the keys as written; the plain json type would sort them and hide a
  // wrong order.
  const auto line = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : line.items()) keys.push_back(item.key());
  const std::vector<std::string> expected{"scene", "state",  "place", "cars",      "laps",   "checkpoints", "reward",
                                          "dollar", "cash", "stars", "race_time", "frames", "wall_seconds"};
  // Stops here if there are too few keys, since the range below would run past the end. Extra keys
  // after these 13 are allowed.
  ASSERT_GE(keys.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + expected.size()), expected);
  EXPECT_EQ(line["state"], "START");
  EXPECT_EQ(line["wall_seconds"], 0.5);
}

TEST_F(RaceSummaryTest, ReportsTheRaceAsTheResultScreensShowIt) {
  registerBareCarTemplates();
  GameData::numberRaces = 3;
  Map& map = makeMap();
  Game& game = makeGame(map);
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  // With 3 laps set and -1 left, the count comes to 3 - (-1) = 4, but a normal race reports no
  // more than its 3 laps.
  game.carManager->carInfo[0]->numberRaces = -1;  // finished: one pass past the last lap
  game.setReward(600);
  const RaceSummary s = RaceSummary::capture();
  EXPECT_EQ(s.state, "RUNNING");
  EXPECT_EQ(s.cars, 6);
  // The cars still stand near the grid, so the test only fixes the range of the place, not its
  // value.
  EXPECT_GE(s.place, 1);
  EXPECT_LE(s.place, 6);
  EXPECT_EQ(s.laps, 3);
  EXPECT_EQ(s.reward, 600);
  EXPECT_GT(s.race_time, 0);
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  // A time trial has no such upper limit, so the same numbers report 4. A new capture is needed
  // because s is a snapshot.
  EXPECT_EQ(RaceSummary::capture().laps, 4);
}

}  // namespace

// Off the line at career level 0 the opponents launch no harder than the starting car: with
// "Start first" the player still leads three seconds after the start, and from the back of
// the grid the car in front pulls away by little. The player's car runs straight on, untouched.
#include <algorithm>

#include "race/car_info.h"
#include "race/car_manager.h"
#include "world_fixture.h"

namespace {

struct StartPlaces {
  int place;         // the player's place
  float gapToLeader; // player's remaining distance minus the leading opponent's, units
};

class RaceStartTest : public WorldTest {
 protected:
  // Career level 0's race (Hanoi, four opponents) on seed; the player's place and gap just
  // after the start signal and three seconds later.
  std::pair<StartPlaces, StartPlaces> startLevelZero(int seed, bool startFirst) {
    Random::seed(static_cast<uint32_t>(seed));
    GameData::selectedMap = MAP_NAME::HANOI;
    GameData::numberEnemies = 4;
    GameData::numberRaces = 2;
    GameData::level = 0;
    GameData::isFirstRacer = startFirst;
    RaceWorld world = load(GameData::getMapID(GameData::selectedMap));
    while (Game::GameState() != GAME_STATE::RUNNING) frames(1);
    frames(1);
    const CarManager& cars = *world.game->carManager;
    auto standing = [&] {
      float leader = 1e9f;
      for (size_t j = 1; j < cars.carInfo.size(); ++j) leader = std::min(leader, cars.carInfo[j]->RemainingDistance());
      return StartPlaces{cars.getOrder(0), cars.carInfo[0]->RemainingDistance() - leader};
    };
    const StartPlaces atStart = standing();
    simulate(3.0f);
    return {atStart, standing()};
  }
};

TEST_F(RaceStartTest, StartingFirstTheCarStillLeadsThreeSecondsLater) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SetUp();
    const auto [atStart, later] = startLevelZero(seed, true);
    EXPECT_LT(atStart.gapToLeader, 0.0f) << "the grid puts the player in front";
    EXPECT_EQ(later.place, 1);
    TearDown();
  }
}

TEST_F(RaceStartTest, FromTheBackTheLeaderGainsLittleInThreeSeconds) {
  for (int seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    SetUp();
    const auto [atStart, later] = startLevelZero(seed, false);
    EXPECT_EQ(atStart.place, 5) << "the grid puts the player at the back";
    // An agent let loose reaches 60 units/s within a second and gains 50 units or more here.
    EXPECT_LT(later.gapToLeader - atStart.gapToLeader, 15.0f);
    TearDown();
  }
}

}  // namespace

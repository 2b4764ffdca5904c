/*
 * Checks how the race ranking is sorted and read, and how it turns into a verdict, a reward and
 * career stars. A test builds a game with adopted cars, writes the ranking and the player's
 * remaining laps straight into the manager's records, then runs checkGameOverCondition alone or a
 * whole Update. The split matters: Update judges the race on the ranking left by the frame before
 * and sorts afterwards, while the direct call judges exactly what the test wrote. Mode, level, map
 * and limits come from the shared GameData.
 */
#include "platform/ads/ads.h"
#include "race_fixture.h"

namespace {

class StandingsTest : public RaceTest {
 protected:
  // Has to run before rank, and again after each newScene, since all three pointers refer to
  // objects made for the current scene.
  void build(int cars = 4) {
    map = &makeMap();
    game = &makeGame(*map);
    manager = &adoptCars(*game, cars);
  }
  // Puts the standings in this order of car ids, leader first.
  void rank(const std::vector<int>& ids) {
    // Distances rise with the index, so a later sort of these values would keep the same order.
    // The ids should be distinct and cover every car, because slots beyond the list keep their old
    // contents.
    for (size_t i = 0; i < ids.size(); ++i) {
      manager->carDistance[i]->id = ids[i];
      manager->carDistance[i]->distance = static_cast<float>(i);
    }
  }
  static std::vector<int> ids(const CarManager& m) {
    std::vector<int> out;
    for (auto& e : m.carDistance) out.push_back(e->id);
    return out;
  }
  Map* map = nullptr;
  Game* game = nullptr;
  CarManager* manager = nullptr;
};

// Comparing slot 0 with each later slot swaps only on a strictly smaller distance: 5 against 5
// stays, then 5 against 3 swaps ids 0 and 2. That leaves 2, 1, 0, with the two equal cars in
// reversed order.
TEST_F(StandingsTest, ExchangeSortIsNotStable) {
  build(3);
  const float distances[] = {5, 5, 3};  // ids 0 (a), 1 (c), 2 (b)
  for (int i = 0; i < 3; ++i) manager->carDistance[static_cast<size_t>(i)]->distance = distances[i];
  manager->sortStandings();
  EXPECT_EQ(ids(*manager), (std::vector<int>{2, 1, 0}));
  EXPECT_FLOAT_EQ(manager->carDistance[0]->distance, 3);
}

// Id 0 at 7 swaps with id 1, then with id 2, giving 1, 2, 0. The two cars at 2 are compared but
// not swapped; swapping on equality would end in 2, 1, 0.
TEST_F(StandingsTest, EqualDistancesKeepTheirOrderWithoutAThirdExchange) {
  build(3);
  const float distances[] = {7, 2, 2};
  for (int i = 0; i < 3; ++i) manager->carDistance[static_cast<size_t>(i)]->distance = distances[i];
  manager->sortStandings();
  EXPECT_EQ(ids(*manager), (std::vector<int>{1, 2, 0}));
}

TEST_F(StandingsTest, PlaceIsOneBasedAndAMissingIdIsLast) {
  build(4);
  rank({2, 0, 3, 1});
  EXPECT_EQ(manager->getOrder(2), 1);
  EXPECT_EQ(manager->getOrder(0), 2);
  EXPECT_EQ(manager->getOrder(1), 4);
  // Id 9 is not in the ranking, and the answer is the number of cars, the same as for a real last
  // place.
  EXPECT_EQ(manager->getOrder(9), 4);
}

// The map and mode are read from GameData, so only the stars are passed. A map or mode outside the
// known values still pays, 200 and 2500 for three stars here, whereas 0 or 4 stars pay nothing on
// every known pair.
TEST_F(StandingsTest, RewardTablesByMapModeAndStars) {
  const struct { MAP_NAME map; GAME_MODE mode; int star; int reward; } cases[] = {
      {MAP_NAME::TOKYO, GAME_MODE::CHECK_POINT, 3, 2000},   {MAP_NAME::HANOI, GAME_MODE::NORMAL, 1, 250},
      {MAP_NAME::HANOI, GAME_MODE::TIME_TRIAL, 2, 1000},    {MAP_NAME::NEWYORK, GAME_MODE::NORMAL, 3, 1700},
      {MAP_NAME::NEVADA, GAME_MODE::TIME_TRIAL, 3, 3500},   {MAP_NAME::CHINA, GAME_MODE::CHECK_POINT, 1, 520},
      {MAP_NAME::PARIS, GAME_MODE::CHECK_POINT, 2, 1200},   {MAP_NAME::CHINA, GAME_MODE::NORMAL, 3, 2200},
      {static_cast<MAP_NAME>(6), GAME_MODE::NORMAL, 3, 200}, {MAP_NAME::PARIS, static_cast<GAME_MODE>(3), 3, 2500},
  };
  for (const auto& c : cases) {
    GameData::selectedMap = c.map;
    GameData::selectedMode = c.mode;
    EXPECT_EQ(CarManager::calculateReward(c.star), c.reward)
        << static_cast<int>(c.map) << " " << static_cast<int>(c.mode) << " " << c.star;
  }
  for (int m = 0; m < 6; ++m)
    for (int mode = 0; mode < 3; ++mode) {
      GameData::selectedMap = static_cast<MAP_NAME>(m);
      GameData::selectedMode = static_cast<GAME_MODE>(mode);
      EXPECT_EQ(CarManager::calculateReward(0), 0);
      EXPECT_EQ(CarManager::calculateReward(4), 0);
    }
}

enum class Verdict { NONE, WIN, LOSE };

struct EndCase {
  const char* name;
  GAME_MODE mode;
  int level;
  MAP_NAME map;
  // Normal mode ends only when this drops below zero: 0 means the last lap is still being driven.
  int playerLapsLeft;  // the player's record
  float duration;
  // Matters in checkpoint mode, where anything left at the time limit loses even from first place,
  // while 0 lets the place decide.
  int checkpointsNeeded;
  int place;
  Verdict verdict;
  int reward;
  int stars;  // LastReward of the level afterwards
};

TEST_F(StandingsTest, GameOverConditionByModeAndPlace) {
  // Level -1 is a race outside the career, paying 800, 700 or 600 for the first three places. In
  // the career those places earn 3, 2 or 1 stars, and the map's table sets the reward: third in
  // Hanoi is 1 star and 250.
  const EndCase cases[] = {
      {"normal not finished", GAME_MODE::NORMAL, -1, MAP_NAME::TOKYO, 0, 120, 4, 1, Verdict::NONE, 77, 0},
      {"normal 1st", GAME_MODE::NORMAL, -1, MAP_NAME::TOKYO, -1, 120, 4, 1, Verdict::WIN, 800, 0},
      {"normal 2nd", GAME_MODE::NORMAL, -1, MAP_NAME::TOKYO, -1, 120, 4, 2, Verdict::WIN, 700, 0},
      {"normal 3rd", GAME_MODE::NORMAL, -1, MAP_NAME::TOKYO, -1, 120, 4, 3, Verdict::WIN, 600, 0},
      {"normal 4th", GAME_MODE::NORMAL, -1, MAP_NAME::TOKYO, -1, 120, 4, 4, Verdict::LOSE, 0, 0},
      {"time trial before the limit", GAME_MODE::TIME_TRIAL, -1, MAP_NAME::TOKYO, -5, 120, 4, 1, Verdict::NONE, 77, 0},
      {"time trial at the limit", GAME_MODE::TIME_TRIAL, -1, MAP_NAME::TOKYO, 3, 0, 4, 2, Verdict::WIN, 700, 0},
      {"checkpoints missing in 1st", GAME_MODE::CHECK_POINT, -1, MAP_NAME::TOKYO, 3, 0, 4, 1, Verdict::LOSE, 0, 0},
      {"checkpoints met in 1st", GAME_MODE::CHECK_POINT, -1, MAP_NAME::TOKYO, 3, 0, 0, 1, Verdict::WIN, 800, 0},
      {"career checkpoint 1st", GAME_MODE::CHECK_POINT, 2, MAP_NAME::TOKYO, 3, 0, 0, 1, Verdict::WIN, 2000, 3},
      {"career normal 3rd", GAME_MODE::NORMAL, 0, MAP_NAME::HANOI, -1, 120, 4, 3, Verdict::WIN, 250, 1},
      {"career normal 4th", GAME_MODE::NORMAL, 0, MAP_NAME::HANOI, -1, 120, 4, 4, Verdict::LOSE, 0, 0},
      {"career time trial 2nd", GAME_MODE::TIME_TRIAL, 5, MAP_NAME::NEVADA, 0, 0, 4, 2, Verdict::WIN, 1500, 2},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Stars are kept in the profile and do not fall, so without a reset the lost race on level 0
    // would still show the star won in the case before it.
    ProfileManager::resetForTests();
    PlayerPrefs::close();
    ProfileManager::init();
    newScene();
    GameData::selectedMode = c.mode;
    GameData::level = c.level;
    GameData::selectedMap = c.map;
    GameData::duration = c.duration;
    GameData::numberCheckpoints = c.checkpointsNeeded;
    build(4);
    Game::gameState = GAME_STATE::RUNNING;
    manager->carInfo[0]->numberRaces = c.playerLapsLeft;
    std::vector<int> order = {1, 2, 3};
    // Slips the player, id 0, in among the opponents: place 3 gives 1, 2, 0, 3.
    order.insert(order.begin() + (c.place - 1), 0);
    rank(order);
    // A marker no verdict pays: it survives when the race goes on, and a loss has to overwrite it
    // with 0.
    game->setReward(77);

    manager->checkGameOverCondition();

    EXPECT_EQ(game->Reward(), c.reward);
    switch (c.verdict) {
      case Verdict::NONE:
        EXPECT_FALSE(game->isVerdictGiven());
        EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
        break;
      case Verdict::WIN:  // the finishing view: still running, slowed down
        EXPECT_TRUE(game->isVerdictGiven());
        EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
        break;
      case Verdict::LOSE:
        EXPECT_EQ(Game::GameState(), GAME_STATE::LOSE);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0);
        break;
    }
    // Level -1 is no index into the map profiles.
    if (c.level >= 0) {
      EXPECT_EQ(ProfileManager::userProfile->MapProfile()[static_cast<size_t>(c.level)].LastReward(), c.stars);
    }
  }
}

// The profile is kept between the three races, so the last one, worth 1 star, must leave the 3
// from the second in place.
TEST_F(StandingsTest, CareerStarsOnlyRise) {
  GameData::level = 0;
  GameData::selectedMap = MAP_NAME::HANOI;
  const struct { int place; int stars; } races[] = {{3, 1}, {1, 3}, {3, 3}};
  for (const auto& race : races) {
    newScene();
    build(4);
    manager->carInfo[0]->numberRaces = -1;
    std::vector<int> order = {1, 2, 3};
    order.insert(order.begin() + (race.place - 1), 0);
    rank(order);
    manager->checkGameOverCondition();
    EXPECT_EQ(ProfileManager::userProfile->MapProfile()[0].LastReward(), race.stars);
  }
}

TEST_F(StandingsTest, VerdictUsesThePreviousFramesRanking) {
  GameData::numberRaces = 1;
  build(4);
  Game::gameState = GAME_STATE::RUNNING;
  // Everyone on the last straight before the line; the player furthest back.
  const float x[] = {5, 3, 2, 1.5f};
  for (int i = 0; i < 4; ++i) {
    manager->carInfo[static_cast<size_t>(i)]->numberRaces = 0;
    manager->carList[static_cast<size_t>(i)]->transform().setPosition({x[i], 0, 0});
  }
  // This first frame only establishes the ranking, with the player last at distance 5, which the
  // next frame's verdict will use.
  manager->Update();
  EXPECT_EQ(manager->getOrder(0), 4);
  EXPECT_FALSE(game->isVerdictGiven());
  // The player crosses the line, ahead of everyone by this frame's distances.
  manager->carList[0]->transform().setPosition({0, 0, 0});
  manager->Update();
  EXPECT_EQ(Game::GameState(), GAME_STATE::LOSE);
  EXPECT_EQ(game->Reward(), 0);
  EXPECT_EQ(manager->getOrder(0), 1);  // the sort after the verdict
  EXPECT_EQ(manager->finishingPlace(), 4);
}

TEST_F(StandingsTest, OneVerdictPerRace) {
  GameData::numberRaces = 0;
  build(3);
  Game::gameState = GAME_STATE::RUNNING;
  manager->carInfo[0]->numberRaces = -1;
  rank({0, 1, 2});
  manager->checkGameOverCondition();
  ASSERT_EQ(game->Reward(), 800);
  // Counted after the verdict, so only calls made by the later frames would show up as a
  // difference.
  const int adCalls = Ads::callCount();
  // A second verdict would pay 600 for third place, so an unchanged 800 shows that the first one
  // stands.
  rank({1, 2, 0});  // during the finishing view the player falls to 3rd
  manager->Update();
  manager->Update();
  EXPECT_EQ(game->Reward(), 800);
  EXPECT_EQ(manager->finishingPlace(), 1) << "the result shows the place that was paid";
  EXPECT_EQ(Ads::callCount(), adCalls);
  EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  EXPECT_TRUE(scene().isInvoking(*game, "mywin"));
}

}  // namespace

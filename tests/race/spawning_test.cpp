/*
 * Checks how the starting field is set up: which car each racer gets, how strong the opponents
 * are, where everyone stands on the grid and how the player is put back on the road. SetUp builds
 * a map and a game; the grid tests then construct a CarManager, which spawns the cars, and inspect
 * its parallel lists, where slot 0 is the player and slot j is opponent j. Choices reach the
 * manager through shared GameData and ProfileManager state, so a test sets these before it
 * constructs the manager.
 */
#include <set>

#include "platform/core/random.h"
#include "race/id_pool.h"
#include "race_fixture.h"

namespace {

class SpawningTest : public RaceTest {
 protected:
  // The templates are registered before a test can construct a CarManager that spawns from them,
  // and the map comes before the game because makeGame takes it.
  void SetUp() override {
    RaceTest::SetUp();
    registerBareCarTemplates();
    map = &makeMap();
    game = &makeGame(*map);
  }
  Vector3 gridPosition(int i) const { return map->spawnPointsList[static_cast<size_t>(i)]->position(); }
  Quaternion gridRotation(int i) const { return map->spawnPointsList[static_cast<size_t>(i)]->rotation(); }

  // Both belong to the current scene, so a test that calls newScene assigns them again before it
  // builds a manager or reads the grid.
  Map* map = nullptr;
  Game* game = nullptr;
};

TEST_F(SpawningTest, TemplatePathsWithBentleyForUnknownCars) {
  const char* names[] = {"Aston_Martin_DB9",  "Audi_R8",     "Bentley_V8",  "Ferrari_458",
                         "Lamborghini_LP560", "Lamborghini_Veneno", "Marussia_B2", "Maserati_GranTurismo",
                         "Mercedes_Benz_SLS", "Porsche_911", "OTO"};
  for (int i = 0; i <= 10; ++i)
    EXPECT_EQ(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(i)), std::string("Cars/") + names[i]);
  // One past the last car and one before the first: out-of-range values at both ends fall back to
  // the Bentley.
  EXPECT_EQ(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(11)), "Cars/Bentley_V8");
  EXPECT_EQ(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(-1)), "Cars/Bentley_V8");
}

// A pool of 10 holds the ids 0 to 9. Collecting them in a set proves that ten draws repeat
// nothing, without fixing the order they come in.
TEST_F(SpawningTest, IdPoolHandsOutEveryIdOnceThenEmpty) {
  ID_Pool pool(10);
  std::set<int> seen;
  for (int i = 0; i < 10; ++i) seen.insert(pool.allocateID());
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(pool.allocateID(), ID_Pool::EMPTY);
  // Returning 4 twice must keep a single copy, or the same id could be handed out to two holders.
  // Removing the absent 7 changes nothing, and removing 4 leaves the pool empty again.
  pool.addID(4);
  pool.addID(4);
  EXPECT_EQ(pool.ids(), (std::vector<int>{4}));
  pool.removeID(7);
  pool.removeID(4);
  EXPECT_EQ(pool.allocateID(), ID_Pool::EMPTY);
}

// Levels 0 to 35 have their own values. Outside that range the car decides: speedBase is 77 + 10 *
// car, so car 9 gives 77 + 90 = 167 and car 3 at level 36 gives 107. Cars 10 and -1 drop to the
// plain 77, and the acceleration bound stays at 105.
TEST_F(SpawningTest, DifficultyTableByLevel) {
  const struct { int level; int car; int b; int a; } cases[] = {
      {0, 0, 87, 65},   {1, 0, 87, 65},   {2, 0, 92, 65},   {3, 0, 92, 65},   {4, 0, 97, 70},
      {7, 0, 102, 70},  {8, 0, 107, 75},  {13, 0, 117, 80}, {19, 0, 132, 85}, {21, 0, 137, 90},
      {26, 0, 152, 95}, {31, 0, 162, 100}, {33, 0, 167, 105}, {34, 0, 172, 105}, {35, 0, 177, 105},
      {-1, 0, 77, 105}, {-1, 9, 167, 105}, {-1, 10, 77, 105}, {36, 3, 107, 105}, {-7, -1, 77, 105},
  };
  for (const auto& c : cases) {
    const auto d = BaseCarManager::difficultyFor(c.level, c.car);
    EXPECT_EQ(d.speedBase, c.b) << "level " << c.level << " car " << c.car;
    EXPECT_EQ(d.accelerationBound, c.a) << "level " << c.level << " car " << c.car;
  }
}

// Speed runs from speedBase - 7 * id - 19 to speedBase - 7 * id - 1, so higher ids are slower.
// With a base of 87, id 1 gives 61 to 79 and id 5 gives 33 to 51. Acceleration runs from 5 to one
// below its bound, which is 64 for a bound of 65.
TEST_F(SpawningTest, OpponentDrawsCoverTheirWholeRange) {
  struct Range { int level; int car; int id; int speedMin, speedMax, accelMin, accelMax; };
  const Range ranges[] = {
      {0, 0, 1, 61, 79, 5, 64},
      {0, 0, 5, 33, 51, 5, 64},
      {-1, 9, 1, 141, 159, 5, 104},
  };
  // A fixed seed makes the draws repeatable, and 3000 of them over at most 100 values leave both
  // ends of a range very unlikely to be missed.
  Random::seed(7);
  for (const Range& r : ranges) {
    GameData::level = r.level;
    ProfileManager::userProfile->CarProfile()[static_cast<size_t>(r.car)].setIsBought(true);
    ProfileManager::userProfile->setSelectedCar(r.car);
    int speedLow = 1000, speedHigh = -1000, accelLow = 1000, accelHigh = -1000;
    for (int i = 0; i < 3000; ++i) {
      const auto drive = BaseCarManager::drawEnemyDifficulty(r.id);
      speedLow = std::min(speedLow, drive.speed);
      speedHigh = std::max(speedHigh, drive.speed);
      accelLow = std::min(accelLow, drive.acceleration);
      accelHigh = std::max(accelHigh, drive.acceleration);
    }
    EXPECT_EQ(speedLow, r.speedMin) << "level " << r.level << " id " << r.id;
    EXPECT_EQ(speedHigh, r.speedMax) << "level " << r.level << " id " << r.id;
    EXPECT_EQ(accelLow, r.accelMin);
    EXPECT_EQ(accelHigh, r.accelMax);
  }
}

TEST_F(SpawningTest, GridWithoutBoostPlayerBehindOpponents) {
  CarManager manager(game);
  ASSERT_EQ(manager.carList.size(), 6u);
  GameObject* player = manager.carList[0];
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->name(), "Player");
  EXPECT_EQ(player->layer(), 11);
  EXPECT_EQ(player->transform().child(0)->gameObject().layer(), 11);
  EXPECT_EQ(player->transform().position(), gridPosition(0));
  EXPECT_EQ(BaseCarManager::playerscar, player);
  for (int j = 1; j <= 5; ++j) {
    GameObject* enemy = manager.carList[static_cast<size_t>(j)];
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->name(), "Enemy_" + std::to_string(j));
    EXPECT_EQ(enemy->layer(), 10);
    EXPECT_EQ(enemy->transform().position(), gridPosition(j));
    EXPECT_NEAR(Quaternion::angle(enemy->transform().rotation(), gridRotation(j)), 0, 0.01f);
  }
  ASSERT_EQ(manager.carInfo.size(), 6u);
  ASSERT_EQ(manager.carDistance.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(manager.carInfo[static_cast<size_t>(i)]->id, i);
    EXPECT_EQ(manager.carDistance[static_cast<size_t>(i)]->ID(), i);
  }
  // The player's slot counts too, so this list is as long as carList.
  EXPECT_EQ(manager.enemyCarController.size(), 6u);
  EXPECT_EQ(manager.getCameraPathTarget(), &manager.carList[1]->transform());
  EXPECT_TRUE(logged("init Car_________________________________0"));
  EXPECT_TRUE(logged("init Car_________________________________isFirstRacer_false"));
  EXPECT_TRUE(logged("Aston_Martin_DB9_____________________________________"));
}

// The boost moves the player from point 0 to point 5, and the opponents close up by one point.
// Only positions shift: the player still faces like point 0, and opponent 2 stands on point 1 but
// faces like point 2.
TEST_F(SpawningTest, BoostPutsThePlayerOnPointFiveFacingLikePointZero) {
  GameData::isFirstRacer = true;
  GameData::numberEnemies = 3;
  CarManager manager(game);
  ASSERT_EQ(manager.carList.size(), 4u);
  EXPECT_EQ(manager.carList[0]->transform().position(), gridPosition(5));
  EXPECT_NEAR(Quaternion::angle(manager.carList[0]->transform().rotation(), gridRotation(0)), 0, 0.01f);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(manager.carList[static_cast<size_t>(j)]->transform().position(), gridPosition(j - 1));
    EXPECT_NEAR(Quaternion::angle(manager.carList[static_cast<size_t>(j)]->transform().rotation(), gridRotation(j)), 0,
                0.01f);
  }
  EXPECT_TRUE(logged("init Car_________________________________isFirstRacer"));
}

TEST_F(SpawningTest, OpponentsGetDistinctCarsAndNeverTheOto) {
  ProfileManager::userProfile->CarProfile()[3].setIsBought(true);
  ProfileManager::userProfile->setSelectedCar(3);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::seed(seed);
    // Each seed gets its own scene and an emptied spawn record, so entry 0 is this manager's
    // player car and the next five are its opponents.
    newScene();
    map = &makeMap();
    game = &makeGame(*map);
    spawnedTemplates().clear();
    CarManager manager(game);
    ASSERT_EQ(spawnedTemplates().size(), 6u);
    EXPECT_EQ(spawnedTemplates()[0], "Ferrari_458");
    const std::set<std::string> opponents(spawnedTemplates().begin() + 1, spawnedTemplates().end());
    EXPECT_EQ(opponents.size(), 5u) << "seed " << seed;
    EXPECT_EQ(opponents.count("OTO"), 0u);
  }
}

// The fallback is also written back to the profile, so later readers of SelectedCar get 0 instead
// of 6.
TEST_F(SpawningTest, UnownedSelectedCarFallsBackToCarZero) {
  ProfileManager::userProfile->setSelectedCar(6);  // never bought
  CarManager manager(game);
  ASSERT_FALSE(spawnedTemplates().empty());
  EXPECT_EQ(spawnedTemplates()[0], "Aston_Martin_DB9");
  EXPECT_EQ(ProfileManager::userProfile->SelectedCar(), 0);
}

// Four points hold the player and three opponents, so the field is cut to fit and a message
// logged. Four distinct x and z pairs prove that no two cars share a point.
TEST_F(SpawningTest, GridTooSmallForTheFieldSpawnsFewerOpponents) {
  newScene();
  map = &makeMap(4);
  game = &makeGame(*map);
  CarManager manager(game);
  EXPECT_EQ(manager.carList.size(), 4u);
  std::set<std::pair<float, float>> spots;
  for (GameObject* car : manager.carList) spots.insert({car->transform().position().x, car->transform().position().z});
  EXPECT_EQ(spots.size(), 4u);
  EXPECT_TRUE(logged("grid points hold only 3 opponents"));
}

TEST_F(SpawningTest, MissingCarsLeaveEmptySlotsThatEveryStepSkips) {
  // What a template that failed to load leaves behind.
  game->carManager = std::make_unique<CarManager>(game, std::vector<GameObject*>{nullptr, nullptr});
  CarManager& manager = *game->carManager;
  // Each of these calls has to pass over the null slots. The record lists keep their full length
  // of 2, so an index still means the same car.
  manager.Update();
  manager.startCar();
  manager.setTarget();
  manager.respawnPlayerCar();
  EXPECT_EQ(manager.getCameraPathTarget(), nullptr);
  EXPECT_EQ(manager.carDistance.size(), 2u);
  EXPECT_FLOAT_EQ(manager.carInfo[0]->RemainingDistance(), 0);
}

// With waypoint 1 next, the car belongs on the segment from waypoint 0: x is halfway at 5, and y
// is 3, one above the midpoint's 2. Forward follows the slope too, along (10, 2, 0), which is why
// the dot product of the unit vectors is 1.
TEST_F(SpawningTest, RespawnBetweenTheWaypointsFacingAlongTheRoad) {
  map->pathList[0]->waypointList = {Waypoint({0, 1, 0}), Waypoint({10, 3, 0}), Waypoint({10, 3, 20})};
  CarManager& manager = adoptCars(*game, 2);
  manager.carInfo[0]->setNextWaypoint(1);
  manager.respawnPlayerCar();
  const Transform& car = manager.carList[0]->transform();
  EXPECT_EQ(car.position(), (Vector3{5, 3, 0}));
  const Vector3 along = Vector3{10, 2, 0}.normalized();
  EXPECT_NEAR(Vector3::dot(car.forward(), along), 1, 1e-4f);
}

TEST_F(SpawningTest, StartReleasesTheBrakeFlag) {
  CarManager& manager = adoptCars(*game, 3);
  manager.isBrake = true;
  manager.startCar();
  EXPECT_FALSE(manager.isBrake);
}

}  // namespace

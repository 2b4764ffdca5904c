#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "race/path_changing_controller.h"
#include "race_fixture.h"

namespace {

class CarInfoTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    GameData::numberRaces = 2;
    map = &makeMap();
    game = &makeGame(*map);
    manager = &adoptCars(*game, 2);
    player = manager->carInfo[0].get();
    enemy = manager->carInfo[1].get();
  }
  // Moves a car onto a point and advances its record, as one frame of the race would.
  static void driveTo(CarInfo& info, const Vector3& point) {
    info.car->setPosition(point);
    info.Update();
  }
  // One lap from the line: waypoints 1, 2, 3, then the line again.
  void lap(CarInfo& info) {
    for (int i : {1, 2, 3, 0}) driveTo(info, square()[static_cast<size_t>(i)]);
  }

  Map* map = nullptr;
  Game* game = nullptr;
  CarManager* manager = nullptr;
  CarInfo* player = nullptr;
  CarInfo* enemy = nullptr;
};

TEST_F(CarInfoTest, LapsCountDownAtEachPassOfTheLineUntilFinished) {
  EXPECT_EQ(player->NumberRaces(), 2);
  driveTo(*player, {0, 0, 0});  // the start: the first pass of waypoint 0
  EXPECT_EQ(player->NumberRaces(), 1);
  EXPECT_EQ(player->NextWaypoint(), 1);
  EXPECT_FLOAT_EQ(player->RemainingDistance(), 80);  // this lap and one more
  lap(*player);
  EXPECT_EQ(player->NumberRaces(), 0);
  EXPECT_FLOAT_EQ(player->RemainingDistance(), 40);
  driveTo(*player, {0, 0, 10});
  driveTo(*player, {10, 0, 10});
  driveTo(*player, {10, 0, 5});  // between waypoints: 5 to waypoint 3, 10 on to the line
  EXPECT_FLOAT_EQ(player->RemainingDistance(), 15);
  driveTo(*player, {10, 0, 0});
  driveTo(*player, {0, 0, 0});
  EXPECT_EQ(player->NumberRaces(), -1);
  EXPECT_NEAR(player->RemainingDistance(), 0, 1e-4f);
  driveTo(*player, {0, 0, 4});  // driving on past the line ranks below zero
  EXPECT_LT(player->RemainingDistance(), 0);
}

TEST_F(CarInfoTest, OpponentThatSkipsAWaypointKeepsHeadingForIt) {
  driveTo(*enemy, {0, 0, 0});
  driveTo(*enemy, {5, 0, 10});  // cut the corner past waypoint 1
  EXPECT_EQ(enemy->NextWaypoint(), 1);
  const float before = enemy->RemainingDistance();
  driveTo(*enemy, {10, 0, 10});
  EXPECT_GT(enemy->RemainingDistance(), before);
  driveTo(*enemy, {0, 0, 10});
  EXPECT_EQ(enemy->NextWaypoint(), 2);
  EXPECT_EQ(enemy->Direction(), Vector3::zero());  // opponents keep no direction
}

TEST_F(CarInfoTest, WrongWayOnlyWhenFacingAgainstThePath) {
  driveTo(*player, {0, 0, 0});  // heading for waypoint 1
  EXPECT_EQ(player->Direction(), (Vector3{0, 0, 10}));
  const struct { float yaw; bool wrong; } turns[] = {{0, false}, {80, false}, {100, true}, {180, true}, {-120, true}};
  for (const auto& c : turns) {
    player->car->setRotation(Quaternion::euler(0, c.yaw, 0));
    EXPECT_EQ(player->isWrongWay(), c.wrong) << "yaw " << c.yaw;
  }
  // Facing +z, against path directions exactly across, along and against it.
  player->car->setRotation(Quaternion::identity());
  const struct { Vector3 direction; bool wrong; } across[] = {
      {{1, 0, 0}, false}, {{-3, 0, 0}, false}, {{0, 0, 2}, false}, {{0, 0, -2}, true}, {{1, 0, -0.01f}, true}};
  for (const auto& c : across) {
    player->direction = c.direction;
    EXPECT_EQ(player->isWrongWay(), c.wrong) << c.direction.x << "," << c.direction.z;
  }
}

TEST_F(CarInfoTest, TheWrongWayFlagReachesWhatTheDisplayReadsThroughTheUpdate) {
  // Heading for the line (waypoint 0) from waypoint 3: the path runs toward -x here.
  Transform& car = *player->car;
  car.setPosition({5, 0, 0});
  car.setRotation(Quaternion::lookRotation({1, 0, 0}));
  manager->Update();
  EXPECT_TRUE(manager->standings.isWrongWay);
  car.setRotation(Quaternion::lookRotation({-1, 0, 0}));
  manager->Update();
  EXPECT_FALSE(manager->standings.isWrongWay);
}

TEST_F(CarInfoTest, OnlyThePlayersNewLapShowsCollectedCheckpointsAgainInCheckpointRaces) {
  GameObject& a = scene().createObject("CheckPoint_0");
  GameObject& b = scene().createObject("CheckPoint_1");
  map->checkPointList = {&a, &b};
  const struct { GAME_MODE mode; bool byPlayer; bool shown; } cases[] = {
      {GAME_MODE::CHECK_POINT, true, true},
      {GAME_MODE::NORMAL, true, false},
      {GAME_MODE::TIME_TRIAL, true, false},
      {GAME_MODE::CHECK_POINT, false, false},  // an opponent's lap leaves the player's collection alone
  };
  for (const auto& c : cases) {
    GameData::selectedMode = c.mode;
    CarInfo& car = c.byPlayer ? *player : *enemy;
    const std::string what = std::string(GameData::modeName(c.mode)) + (c.byPlayer ? " player" : " opponent");
    a.setActive(false);  // collected in the lap that ends now
    car.setNextWaypoint(0);
    const int lapsLeft = car.NumberRaces();
    driveTo(car, {0, 0, 0});
    EXPECT_EQ(car.NumberRaces(), lapsLeft - 1) << what;
    EXPECT_EQ(a.activeSelf(), c.shown) << what;
    EXPECT_TRUE(b.activeSelf()) << what;
  }
}

TEST_F(CarInfoTest, MapHidesCheckpointsOutsideCheckpointRaces) {
  GameObject& a = scene().createObject("CheckPoint_0");
  map->checkPointList = {&a};
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  map->start();
  EXPECT_FALSE(a.activeSelf());
  a.setActive(true);
  GameData::selectedMode = GAME_MODE::CHECK_POINT;
  map->start();
  EXPECT_TRUE(a.activeSelf());
}

class SidePathTest : public CarInfoTest {
 protected:
  void SetUp() override {
    CarInfoTest::SetUp();
    // A bypass around the line: from near waypoint 3 below the line to near waypoint 1.
    side = &makePath("SidePath", {{10, 0, -2}, {5, 0, -6}, {0, 0, -6}, {-2, 0, 5}});
    map->pathList.push_back(side);
    player->pathList = map->pathList;
    pcc = &scene().createObject("PathIn").addComponent<PathChangingController>();
    pcc->subPathID = 1;
    pcc->inWaypointID = 0;
    pcc->outWaypointID = 1;
  }
  Path* side = nullptr;
  PathChangingController* pcc = nullptr;
};

TEST_F(SidePathTest, ChangePathTable) {
  PathChangingController& end = scene().createObject("PathOut").addComponent<PathChangingController>();
  end.subPathID = 1;
  end.inWaypointID = 1;
  end.outWaypointID = 1;
  const struct { bool fromSide; bool atStart; bool into; bool onSide; int next; } cases[] = {
      {false, true, true, true, 1},    // into the side path at its start: its second waypoint
      {false, false, true, true, 3},   // reversing in at its far end: its last waypoint
      {true, true, false, false, 0},   // out onto the main road: inWaypointID
      {true, false, false, false, 1},
      // Already on the path the trigger leads to: the waypoint the record counts stands.
      {false, true, false, false, 2},
      {false, false, false, false, 2},
      {true, false, true, true, 2},
  };
  for (const auto& c : cases) {
    manager->setPlayerPathChanger(c.fromSide ? pcc : nullptr);
    player->setNextWaypoint(2);
    manager->changePath(c.into, c.atStart ? pcc : &end);
    const bool onSide = manager->playerPathChanger() != nullptr;
    EXPECT_EQ(onSide, c.onSide) << c.fromSide << c.atStart << c.into;
    EXPECT_EQ(player->NextWaypoint(), c.next) << c.fromSide << c.atStart << c.into;
  }
}

TEST_F(SidePathTest, SidePathCountsNoLapAndMeasuresToItsJoin) {
  driveTo(*player, {0, 0, 0});
  lap(*player);
  ASSERT_EQ(player->NumberRaces(), 0);
  manager->changePath(true, pcc);
  driveTo(*player, {5, 0, -6});  // side waypoint 1 reached
  EXPECT_EQ(player->NextWaypoint(), 2);
  // 5 to side waypoint 2, 11.18 to its end, then main waypoint 1 (outWaypointID) to the line.
  EXPECT_NEAR(player->RemainingDistance(), 5 + std::sqrt(4.0f + 121.0f) + 30, 1e-3f);
  EXPECT_EQ(player->Direction(), (Vector3{-5, 0, 0}));
  EXPECT_EQ(player->pathChanger, pcc);
  driveTo(*player, {0, 0, -6});
  driveTo(*player, {-2, 0, 5});
  driveTo(*player, {0, 0, 0});  // crossing the main path's line while on the side path
  EXPECT_EQ(player->NumberRaces(), 0);
  // Nor does the side path's own first waypoint count one.
  manager->setPlayerPathChanger(pcc);
  player->setNextWaypoint(0);
  driveTo(*player, {10, 0, -2});
  EXPECT_EQ(player->NumberRaces(), 0);
  EXPECT_EQ(player->NextWaypoint(), 1);
}

TEST_F(SidePathTest, TheEndOfTheSidePathHandsTheCarBackAtTheJoinWithoutAJump) {
  pcc->start();
  manager->changePath(true, pcc);
  for (const Vector3& p : {Vector3{5, 0, -6}, Vector3{0, 0, -6}, Vector3{-1, 0, -0.5f}}) driveTo(*player, p);
  const float before = player->RemainingDistance();
  player->car->setRotation(Quaternion::lookRotation({-2, 0, 11}));  // along the side path's end
  driveTo(*player, {-2, 0, 5});  // its last waypoint, beside main waypoint 1 (the join)
  EXPECT_EQ(manager->playerPathChanger(), nullptr);
  EXPECT_EQ(player->NextWaypoint(), 1);
  EXPECT_LT(player->RemainingDistance(), before);  // no way back round the side path
  EXPECT_FALSE(player->isWrongWay());
  // Leaving the end trigger afterwards keeps the waypoint the record has reached since.
  driveTo(*player, {0, 0, 10});
  ASSERT_EQ(player->NextWaypoint(), 2);
  manager->changePath(false, pcc);
  EXPECT_EQ(player->NextWaypoint(), 2);
  // Laps count again on the main path.
  const int laps = player->NumberRaces();
  for (int i : {2, 3, 0}) driveTo(*player, square()[static_cast<size_t>(i)]);
  EXPECT_EQ(player->NumberRaces(), laps - 1);
}

// The side path's start trigger as a physics volume, and cars whose collider is a child of
// their root, as the spawned cars are.
class SidePathTriggerTest : public SidePathTest {
 protected:
  void SetUp() override {
    SidePathTest::SetUp();
    game->setEnabled(false);  // frames run, but the race keeps the adopted cars
    pcc->transform().setPosition({7.5f, 0, -4});
    pcc->gameObject().addComponent<BoxCollider>(Vector3::zero(), Vector3{4, 4, 4}).setTrigger(true);
    pcc->start();
    giveBody(*manager->carList[0], 0);
  }
  static void giveBody(GameObject& car, int shellLayer) {
    Rigidbody& body = car.addComponent<Rigidbody>();
    body.setUseGravity(false);
    GameObject& shell = car.scene().createObject("Shell", &car.transform());
    shell.setLayer(shellLayer);
    shell.addComponent<BoxCollider>(Vector3::zero(), Vector3{2, 1, 4});
  }
  // Puts the car in the trigger facing along the side path, as a car driving into it does.
  void standInTrigger(GameObject& car) {
    car.transform().setPosition({7.5f, 0, -4});
    car.transform().setRotation(Quaternion::lookRotation({-5, 0, -4}));
    frames(3);
  }
};

TEST_F(SidePathTriggerTest, ATriggerExitIsReadFromTheCarsRoot) {
  // An opponent whose collider sits on the player's layer switches nothing.
  GameObject& enemy = makeCar("Enemy_9", {}, 10);
  giveBody(enemy, 11);
  standInTrigger(enemy);
  enemy.transform().setPosition({0, 0, -12});
  frames(3);
  EXPECT_EQ(manager->playerPathChanger(), nullptr);
  // The player's car, its collider on layer 0, drives out along the side path.
  GameObject& car = *manager->carList[0];
  standInTrigger(car);
  EXPECT_EQ(manager->playerPathChanger(), nullptr);  // entering changes nothing
  car.transform().setPosition({2, 0, -9});
  frames(3);
  EXPECT_EQ(manager->playerPathChanger(), pcc);
  EXPECT_EQ(player->NextWaypoint(), 1);
}

TEST_F(SidePathTriggerTest, ARespawnInsideATriggerKeepsThePathTheCarFollows) {
  GameObject& car = *manager->carList[0];
  standInTrigger(car);
  player->setNextWaypoint(3);
  manager->respawnPlayerCar();  // to the main path, between waypoints 2 and 3: out of the box
  EXPECT_EQ(car.transform().position(), (Vector3{10, 2, 5}));
  frames(3);
  EXPECT_EQ(manager->playerPathChanger(), nullptr);
  EXPECT_EQ(player->NextWaypoint(), 3);
  // The lap goes on counting from where the car was put.
  const int laps = player->NumberRaces();
  for (int i : {3, 0}) driveTo(*player, square()[static_cast<size_t>(i)]);
  EXPECT_EQ(player->NumberRaces(), laps - 1);

  // On the side path a respawn keeps it on the side path.
  manager->changePath(true, pcc);
  driveTo(*player, {5, 0, -6});
  standInTrigger(car);
  manager->respawnPlayerCar();
  frames(3);
  EXPECT_EQ(manager->playerPathChanger(), pcc);
}

TEST_F(SidePathTest, ControllerDirectionAtEachEndOfTheSidePath) {
  pcc->start();
  EXPECT_EQ(pcc->direction, (Vector3{5, 0, 4}));  // start end: waypoint 0 - waypoint 1
  PathChangingController& out = scene().createObject("PathOut").addComponent<PathChangingController>();
  out.subPathID = 1;
  out.inWaypointID = 1;
  out.outWaypointID = 1;  // not below: the end of the side path
  out.start();
  EXPECT_EQ(out.direction, (Vector3{-2, 0, 11}));  // last - second-to-last
}

TEST_F(SidePathTest, TheSideACarLeavesATriggerOnDecidesNotTheWayItFaces) {
  pcc->start();  // at the origin; the side path lies toward -(5, 0, 4)
  GameObject& other = makeCar("Enemy_9", {-2, 0, -2}, 10);
  pcc->carLeft(other);
  EXPECT_EQ(manager->playerPathChanger(), nullptr) << "only the player's car switches";
  GameObject& playerCar = *manager->carList[0];
  // Out into the side path facing back toward the main road (braking, or turned round).
  playerCar.transform().setPosition({-2, 0, -2});
  playerCar.transform().setRotation(Quaternion::lookRotation({5, 0, 4}));
  pcc->carLeft(playerCar);
  EXPECT_EQ(manager->playerPathChanger(), pcc);
  EXPECT_EQ(player->NextWaypoint(), 1);
  // Out onto the main road facing into the side path.
  playerCar.transform().setPosition({2, 0, 2});
  playerCar.transform().setRotation(Quaternion::lookRotation({-5, 0, -4}));
  pcc->carLeft(playerCar);
  EXPECT_EQ(manager->playerPathChanger(), nullptr);
  EXPECT_EQ(player->NextWaypoint(), 0);
}

}  // namespace

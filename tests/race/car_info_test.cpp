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

TEST_F(CarInfoTest, NewLapShowsCollectedCheckpointsAgainInCheckpointRacesOnly) {
  GameObject& a = scene().createObject("CheckPoint_0");
  GameObject& b = scene().createObject("CheckPoint_1");
  map->checkPointList = {&a, &b};
  for (GAME_MODE mode : {GAME_MODE::CHECK_POINT, GAME_MODE::NORMAL, GAME_MODE::TIME_TRIAL}) {
    GameData::selectedMode = mode;
    a.setActive(false);
    driveTo(*player, {0, 0, 0});
    EXPECT_EQ(a.activeSelf(), mode == GAME_MODE::CHECK_POINT) << GameData::modeName(mode);
    EXPECT_TRUE(b.activeSelf());
    lap(*player);  // back on the line with waypoint 0 due again
    player->setNextWaypoint(0);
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
  const struct { bool same; bool brake; bool onSide; int next; } cases[] = {
      {true, false, true, 1},   // onto the side path, heading for its second waypoint
      {false, true, true, 3},   // reversing in from its far end: its last waypoint
      {true, true, false, 0},   // back on the main path at inWaypointID
      {false, false, false, 0},
  };
  for (const auto& c : cases) {
    manager->setPlayerPathChanger(nullptr);
    player->setNextWaypoint(2);
    manager->isBrake = c.brake;
    manager->changePath(c.same, pcc);
    EXPECT_EQ(manager->playerPathChanger() == pcc, c.onSide) << c.same << c.brake;
    EXPECT_EQ(player->NextWaypoint(), c.next) << c.same << c.brake;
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

TEST_F(SidePathTest, OnlyThePlayersCarLeavingATriggerSwitchesPath) {
  pcc->start();
  GameObject& other = makeCar("Enemy_9", {}, 10);
  other.transform().setRotation(Quaternion::euler(0, -120, 0));  // against direction: same way
  pcc->carLeft(other);
  EXPECT_EQ(manager->playerPathChanger(), nullptr);
  GameObject& playerCar = *manager->carList[0];
  playerCar.transform().setRotation(Quaternion::euler(0, -120, 0));
  pcc->carLeft(playerCar);
  EXPECT_EQ(manager->playerPathChanger(), pcc);
  EXPECT_EQ(player->NextWaypoint(), 1);
}

}  // namespace

#include <cmath>

#include "race/autopilot.h"
#include "race_fixture.h"

namespace {

TEST(AutopilotSteering, TurnsTowardTheTargetShortestWay) {
  const Vector3 origin{0, 0, 0};
  const Vector3 ahead = Vector3::forward();
  EXPECT_NEAR(Autopilot::turnDegrees(ahead, {1, 0, 0}), 90, 1e-3f);
  EXPECT_NEAR(Autopilot::turnDegrees(ahead, {-1, 0, 1}), -45, 1e-3f);
  EXPECT_NEAR(Autopilot::turnDegrees(ahead, {0, 5, 1}), 0, 1e-3f);  // height is ignored
  EXPECT_GT(Autopilot::steerToward(origin, ahead, {3, 0, 10}, 1.0f / 25), 0);
  EXPECT_LT(Autopilot::steerToward(origin, ahead, {-3, 0, 10}, 1.0f / 25), 0);
  EXPECT_FLOAT_EQ(Autopilot::steerToward(origin, ahead, {0, 0, -10}, 1.0f / 25), std::copysign(1.0f, 1.0f));
}

TEST(AutopilotRoad, BendsAheadLimitTheSpeedStraightsDoNot) {
  Autopilot pilot;
  EXPECT_TRUE(std::isinf(pilot.bendSpeed(5)));
  EXPECT_FLOAT_EQ(pilot.bendSpeed(90), pilot.cornerSpeed90);
  EXPECT_LT(pilot.bendSpeed(180), pilot.bendSpeed(45));
}

class AutopilotTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    registerBareCarTemplates();
    map = &makeMap();
    game = &makeGame(*map);
    pilot = &scene().createObject("Autopilot").addComponent<Autopilot>();
  }
  Map* map = nullptr;
  Game* game = nullptr;
  Autopilot* pilot = nullptr;
};

TEST_F(AutopilotTest, HoldsNothingDuringTheCountdown) {
  frames(100);
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  EXPECT_FLOAT_EQ(Input::overlay().leftStickX, 0);
  EXPECT_FALSE(Input::overlay().key(KeyCode::DownArrow));
}

TEST_F(AutopilotTest, SteersThePlayersCarTowardThePathAhead) {
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  GameObject* car = game->carManager->carList[0];
  // On the line facing +x: the path runs on along +z, so steer left.
  car->transform().setPosition({0, 0, 0});
  car->transform().setRotation(Quaternion::euler(0, 90, 0));
  frames(2);
  EXPECT_LT(pilot->axis(), -0.5f);
  EXPECT_FLOAT_EQ(Input::overlay().leftStickX, pilot->axis());
  Game::gameState = GAME_STATE::PAUSE;
  frames(1);
  EXPECT_FLOAT_EQ(Input::overlay().leftStickX, 0);
}

TEST_F(AutopilotTest, PointAlongFollowsThePathAroundCorners) {
  const Path& path = *map->pathList[0];  // the square: (0,0,0) (0,0,10) (10,0,10) (10,0,0)
  EXPECT_EQ(Autopilot::pointAlong(path, 1, {0, 0, 0}, 4), (Vector3{0, 0, 4}));
  EXPECT_EQ(Autopilot::pointAlong(path, 1, {0, 0, 0}, 13), (Vector3{3, 0, 10}));
}

TEST_F(AutopilotTest, SlowsForTheCornerAheadNotOnTheStraight) {
  Path& path = makePath("Long", {{0, 0, 0}, {0, 0, 200}, {200, 0, 200}, {200, 0, 0}});
  const Autopilot::RoadAhead early = pilot->roadAhead(path, 1, {0, 0, 0}, 40);
  EXPECT_TRUE(std::isinf(early.speedLimit));
  EXPECT_NEAR(early.straight, 200, 1e-3f);
  const Autopilot::RoadAhead near = pilot->roadAhead(path, 1, {0, 0, 190}, 40);
  EXPECT_LT(near.speedLimit, 40);
  EXPECT_GT(near.speedLimit, pilot->cornerSpeed90);
}

TEST_F(AutopilotTest, ACarThatMakesNoProgressBacksOutThenRespawns) {
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  GameObject* car = game->carManager->carList[0];  // a bare car: it never moves by itself
  frames(100);                                       // 2 s
  EXPECT_FALSE(pilot->braking());
  frames(40);  // past 2.5 s without progress: backing out
  EXPECT_TRUE(pilot->braking());
  EXPECT_TRUE(Input::overlay().key(KeyCode::DownArrow));
  const Vector3 before = car->transform().position();
  frames(200);  // backing out did not help: the respawn puts it between its waypoints
  EXPECT_NE(car->transform().position(), before);
  EXPECT_FLOAT_EQ(car->transform().position().y, 2);
}

}  // namespace

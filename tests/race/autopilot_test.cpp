#include <cmath>
#include <limits>
#include <vector>

#include "race/autopilot.h"
#include "race/racing_line.h"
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
  EXPECT_FLOAT_EQ(Autopilot::steerToward(origin, ahead, {0, 0, -10}, 1.0f / 25), 1.0f);
}

TEST(AutopilotSteering, PursuitSteersOntoTheCircleThroughTheTarget) {
  // A target 10 ahead and 10 to the right lies on a circle of radius 10: with a wheelbase of
  // 2.7 that takes atan(2.7 / 10) of steering, and the car turns speed / 10 radians a second.
  const Vector3 origin{0, 0, 0}, ahead = Vector3::forward(), target{10, 0, 10};
  EXPECT_NEAR(Autopilot::pursuitDegrees(origin, ahead, target, 2.7f), std::atan(0.27f) * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(Autopilot::pursuitDegrees(origin, ahead, {-10, 0, 10}, 2.7f), -std::atan(0.27f) * Mathf::Rad2Deg, 1e-3f);
  EXPECT_NEAR(Autopilot::turnRate(origin, ahead, target, 20), 2 * Mathf::Rad2Deg, 1e-2f);
  EXPECT_FLOAT_EQ(Autopilot::pursuitDegrees(origin, ahead, {0, 0, 30}, 2.7f), 0);
  EXPECT_FLOAT_EQ(Autopilot::pursuitDegrees(origin, ahead, {1, 0, -10}, 2.7f), 90);  // behind: hardest turn
}

// A 100 x 60 loop with corners of radius 10, driven clockwise seen from above (every corner
// turns right), as waypoints about 5 apart.
std::vector<Vector3> roundedRectangle() {
  std::vector<Vector3> loop;
  const float r = 10, w = 100, h = 60;
  auto straight = [&](Vector3 from, Vector3 to) {
    const int n = static_cast<int>(Vector3::distance(from, to) / 5);
    for (int i = 0; i < n; ++i) loop.push_back(Vector3::lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
  };
  auto arc = [&](Vector3 centre, float fromDegrees) {
    for (int i = 0; i < 3; ++i) {
      const float a = (fromDegrees - 30.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
      loop.push_back(centre + Vector3{std::cos(a), 0, std::sin(a)} * r);
    }
  };
  // Up the left side (+z), right along the top (+x), down the right side, back along the bottom.
  straight({0, 0, r}, {0, 0, h - r});
  arc({r, 0, h - r}, 180);
  straight({r, 0, h}, {w - r, 0, h});
  arc({w - r, 0, h - r}, 90);
  straight({w, 0, h - r}, {w, 0, r});
  arc({w - r, 0, r}, 0);
  straight({w - r, 0, 0}, {r, 0, 0});
  arc({r, 0, r}, -90);
  return loop;
}

// Horizontal distance from p to the closed polyline.
float distanceToLoop(const std::vector<Vector3>& loop, const Vector3& p) {
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < loop.size(); ++i) {
    Vector3 a = loop[i], b = loop[(i + 1) % loop.size()];
    a.y = b.y = 0;
    const Vector3 q{p.x, 0, p.z};
    const Vector3 ab = b - a;
    const float t = Mathf::clamp01(Vector3::dot(q - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f));
    best = std::min(best, Vector3::distance(q, a + ab * t));
  }
  return best;
}

float tightestRadius(const RacingLine& line) {
  float k = 0;
  for (int i = 0; i < line.size(); ++i) k = std::max(k, std::fabs(line.at(i).curvature));
  return 1 / k;
}

class RacingLineTest : public ::testing::Test {
 protected:
  // A road 12 wide (6 either side of the loop), walls kept 1.7 off: 4.3 of room each side.
  static RacingLine::FreeRoad road(const Vector3&, const Vector3&) { return {6, 6}; }
  std::vector<Vector3> loop = roundedRectangle();
  RacingLine line = RacingLine::build(loop, road, RacingLine::Settings{});
};

TEST_F(RacingLineTest, StaysOnTheRoadAndOpensTheBends) {
  ASSERT_FALSE(line.empty());
  float loopLength = 0;
  for (size_t i = 0; i < loop.size(); ++i) loopLength += Vector3::distance(loop[i], loop[(i + 1) % loop.size()]);
  EXPECT_NEAR(line.size(), loopLength / 3, 1);  // points every 3 units
  for (int i = 0; i < line.size(); ++i) EXPECT_LE(distanceToLoop(loop, line.at(i).position), 4.3f + 0.05f) << i;
  // The loop's own bends are radius 10; the line uses the road's width to open them up.
  const RacingLine centre = RacingLine::build(loop, nullptr, RacingLine::Settings{});
  EXPECT_LT(tightestRadius(centre), 12);
  EXPECT_GT(tightestRadius(line), 1.5f * tightestRadius(centre));
  // Out, in to the apex, out again: the first bend (centre (10, 50), turning right from +z to
  // +x) is entered from the left edge and taken close to its centre.
  const Vector3 bendCentre{10, 0, 50};
  const int apex = line.nearest(bendCentre + Vector3{-7.07f, 0, 7.07f}, -1);
  EXPECT_LT(Vector3::distance(line.at(apex).position, bendCentre), 10 - 2.5f);
  EXPECT_GT(line.at(apex).roomLeft, 2.5f);
  const int before = line.nearest({0, 0, 35}, -1);
  EXPECT_LT(line.at(before).position.x, -2.5f);
  EXPECT_GT(line.at(before).roomRight, 2.5f);
}

TEST_F(RacingLineTest, PlansBendSpeedsAndTheBrakingBeforeThem) {
  constexpr float lateral = 20, braking = 8;
  line.planSpeeds(lateral, braking);
  float slowest = std::numeric_limits<float>::infinity(), fastest = 0;
  for (int i = 0; i < line.size(); ++i) {
    const RacingLine::Point& p = line.at(i);
    EXPECT_LE(p.speed, std::sqrt(lateral / std::max(std::fabs(p.curvature), 1e-6f)) + 1e-3f);
    const float ds = Vector3::distance(p.position, line.at(i + 1).position);
    EXPECT_LE(p.speed * p.speed, line.at(i + 1).speed * line.at(i + 1).speed + 2 * braking * ds + 1e-2f) << i;
    slowest = std::min(slowest, p.speed);
    fastest = std::max(fastest, p.speed);
  }
  EXPECT_NEAR(slowest, std::sqrt(lateral * tightestRadius(line)), 1.5f);
  EXPECT_GT(fastest, slowest + 10);
  // From the middle of the long top straight the plan stays fast for a while, then falls.
  const int middle = line.nearest({50, 0, 60}, -1);
  const float run = line.runAhead(middle, slowest + 5, 200);
  EXPECT_GT(run, 10);
  EXPECT_LT(run, 60);
  EXPECT_FLOAT_EQ(line.runAhead(middle, 0, 200), 200);
}

TEST_F(RacingLineTest, FindsAndWalksAlongItself) {
  const int i = line.nearest({50, 0, 61}, -1);
  EXPECT_LT(Vector3::distance(line.at(i).position, {50, 0, 61}), 4.5f);
  EXPECT_EQ(line.nearest({50, 0, 61}, i - 3), i);
  // A hint a lap's half away is not trusted: the whole line is searched.
  EXPECT_EQ(line.nearest({50, 0, 61}, i + line.size() / 2), i);
  EXPECT_NEAR(line.distanceAlong(i, i + 5), line.at(i + 5).s - line.at(i).s, 1e-3f);
  EXPECT_NEAR(line.distanceAlong(i + 5, i), line.length() - line.distanceAlong(i, i + 5), 1e-2f);
  const Vector3 ahead = line.pointAhead(i, 6);
  EXPECT_NEAR(Vector3::distance(line.at(i).position, ahead), 6, 0.2f);
  EXPECT_EQ(line.at(i + line.size()).position, line.at(i).position);
}

TEST(RacingLine, NoRoadToSpareKeepsTheLoop) {
  const std::vector<Vector3> loop = roundedRectangle();
  const RacingLine line = RacingLine::build(loop, [](const Vector3&, const Vector3&) { return RacingLine::FreeRoad{1, 1}; },
                                            RacingLine::Settings{});
  ASSERT_FALSE(line.empty());
  for (int i = 0; i < line.size(); ++i) EXPECT_LT(distanceToLoop(loop, line.at(i).position), 0.05f) << i;
  EXPECT_TRUE(RacingLine::build({{0, 0, 0}, {1, 0, 0}}, nullptr, RacingLine::Settings{}).empty());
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
  EXPECT_FALSE(Input::overlay().key(KeyCode::Space));
}

TEST_F(AutopilotTest, SteersThePlayersCarTowardTheLineAhead) {
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  ASSERT_FALSE(pilot->line().empty());  // laid round the main path once the race runs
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

TEST_F(AutopilotTest, ACarThatMakesNoProgressBacksOutThenRespawns) {
  frames(380);
  ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  GameObject* car = game->carManager->carList[0];  // a bare car: it never moves by itself
  frames(140);                                       // 2.8 s
  EXPECT_FALSE(pilot->braking());
  frames(20);  // past 3 s without progress: backing out
  EXPECT_TRUE(pilot->braking());
  EXPECT_TRUE(Input::overlay().key(KeyCode::DownArrow));
  const Vector3 before = car->transform().position();
  EXPECT_EQ(pilot->respawns(), 0);
  frames(200);  // backing out did not help: the respawn puts it between its waypoints
  EXPECT_EQ(pilot->respawns(), 1);
  EXPECT_NE(car->transform().position(), before);
  EXPECT_FLOAT_EQ(car->transform().position().y, 2);
}

}  // namespace

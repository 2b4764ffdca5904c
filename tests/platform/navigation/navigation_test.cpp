// Agents on a ring road: laps, limits, avoidance, the mesh cache and bad input.
#include <algorithm>

#include "navigation_fixture.h"

namespace {
constexpr float kRing = 150.0f;
constexpr float kWidth = 24.0f;

// Yaw runs from +z toward +x and jumps at ±180, so two yaws are compared through deltaAngle, not
// by subtraction.
float yawOf(const Transform& t) {
  Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
// The inverse of onRing, from +x toward +z, but within ±180: a point made with 240 degrees reads
// back as -120.
float angleOnRing(const Vector3& p) { return std::atan2(p.z, p.x) * Mathf::Rad2Deg; }
float horizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

TEST_F(NavigationTest, AgentLapsTheLoopWithinItsSpeedAndTurnRate) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 50);
  a.setAngularSpeed(300);
  // The points are 120 degrees apart, so the way onward is always shorter than the 240 degrees
  // back, and shortest paths keep the agent lapping in one direction.
  const Vector3 points[3] = {onRing(kRing, 120), onRing(kRing, 240), onRing(kRing, 0)};
  int next = 0;
  ASSERT_TRUE(a.setDestination(points[0]));
  float travelled = 0, fastest = 0, fastestTurn = 0;
  float lastAngle = angleOnRing(a.transform().position());
  Vector3 last = a.transform().position();
  float lastYaw = yawOf(a.transform());
  // Agents move once per fixed step, so a frame of one step shows a step's motion.
  const float dt = Time::kFixedDeltaTime;
  for (int i = 0; i < 50 * 25; ++i) {
    frame(dt);
    Vector3 p = a.transform().position();
    // The race's opponent logic: 30 units before a point, head for the next one.
    if (Vector3::distance(p, points[next]) < 30) {
      next = (next + 1) % 3;
      ASSERT_TRUE(a.setDestination(points[next]));
    }
    fastest = std::max(fastest, horizontalDistance(p, last) / dt);
    // deltaAngle takes the short way round: from 179 to -179 is a turn of 2 degrees, not 358.
    fastestTurn = std::max(fastestTurn, std::fabs(Mathf::deltaAngle(lastYaw, yawOf(a.transform()))) / dt);
    float ang = angleOnRing(p);
    // Signed steps are summed because the angle itself wraps. The sum can pass 360, and driving
    // backward would take away from it.
    travelled += Mathf::deltaAngle(lastAngle, ang);
    float r = std::hypot(p.x, p.z);
    ASSERT_GT(r, kRing - kWidth / 2);
    ASSERT_LT(r, kRing + kWidth / 2);
    last = p;
    lastAngle = ang;
    lastYaw = yawOf(a.transform());
  }
  // 25 s at 50 units/s is 1250 units: more than a lap of 942.
  EXPECT_GT(travelled, 360.0f);
  EXPECT_LE(fastest, 50.0f * 1.001f);
  // Rules out passing the limit above by merely crawling.
  EXPECT_GT(fastest, 45.0f);
  EXPECT_LE(fastestTurn, 300.0f * 1.001f);
  EXPECT_LE(a.velocity().magnitude(), 50.0f * 1.001f);
}

TEST_F(NavigationTest, AgentsAndAnObstacleKeepApart) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  // Side by side, both wanting the inside line.
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing - 4, 0), 50);
  // The start radii are 146 and 154, so the centres are 8 apart and two radii of 2.5 leave a gap
  // of 3.
  NavMeshAgent& b = agent("Enemy_2", onRing(kRing + 4, 0), 50);
  GameObject& player = scene().createObject("Player");
  player.addComponent<NavMeshObstacle>(2.0f, 3.0f);
  // The player's car crawls along the inside line, where the shortest path runs.
  const float insideLine = kRing - kWidth / 2 + 3.0f;
  float playerAngle = 15;
  player.transform().setPosition(onRing(insideLine, playerAngle));
  Vector3 goal = onRing(kRing, 120);
  ASSERT_TRUE(a.setDestination(goal));
  ASSERT_TRUE(b.setDestination(goal));
  float closestAB = 1e9f, closestAP = 1e9f, closestBP = 1e9f;
  const float dt = 1.0f / 60;
  for (int i = 0; i < 60 * 4; ++i) {
    // Speed over radius gives the angular rate: 10 / 141 rad/s is about 4 degrees per second, so
    // the player goes from 15 to about 31 degrees in the 4 seconds.
    playerAngle += 10.0f / insideLine * Mathf::Rad2Deg * dt;
    // Moved before the frame runs, so the agents steer against this frame's position.
    player.transform().setPosition(onRing(insideLine, playerAngle));
    frame(dt);
    Vector3 pa = a.transform().position(), pb = b.transform().position(), pp = player.transform().position();
    closestAB = std::min(closestAB, horizontalDistance(pa, pb));
    closestAP = std::min(closestAP, horizontalDistance(pa, pp));
    closestBP = std::min(closestBP, horizontalDistance(pb, pp));
  }
  // Both got past the player.
  EXPECT_GT(angleOnRing(a.transform().position()), playerAngle + 5);
  EXPECT_GT(angleOnRing(b.transform().position()), playerAngle + 5);
  // A fifth of the summed radii may overlap: the agents' centres must stay over 4 apart, and an
  // agent and the player over 3.6.
  EXPECT_GT(closestAB, 0.8f * (2.5f + 2.5f));
  EXPECT_GT(closestAP, 0.8f * (2.5f + 2.0f));
  EXPECT_GT(closestBP, 0.8f * (2.5f + 2.0f));
}

TEST_F(NavigationTest, AutoBrakingDecidesHowTheAgentArrives) {
  for (bool braking : {true, false}) {
    SCOPED_TRACE(braking);
    // SetUp has already run once for this test. TearDown must come first, or the new listener id
    // would overwrite the old one and leave that listener registered.
    TearDown();
    SetUp();
    ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
    NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 40);
    a.setAutoBraking(braking);
    // 40 degrees of a 150 ring is about 105 units, under 3 seconds at speed 40, so the 5 second
    // run covers the arrival and what follows.
    Vector3 goal = onRing(kRing, 40);
    ASSERT_TRUE(a.setDestination(goal));
    float closest = 1e9f, speedNearGoal = 0;
    for (int i = 0; i < 60 * 5; ++i) {
      frame(1.0f / 60);
      float d = horizontalDistance(a.transform().position(), goal);
      // Keeps the speed at the closest approach. An agent that does not brake may run past the
      // goal, so its state at the end of the loop would not describe the arrival.
      if (d < closest) {
        closest = d;
        speedNearGoal = a.velocity().magnitude();
      }
    }
    EXPECT_LT(closest, 1.0f);
    if (braking) {
      EXPECT_LT(a.velocity().magnitude(), 0.5f);
      EXPECT_LT(a.remainingDistance(), 1.0f);
    } else {
      EXPECT_GT(speedNearGoal, 0.8f * 40);
    }
  }
}

TEST_F(NavigationTest, RemainingDistanceFollowsTheRoad) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 30);
  ASSERT_TRUE(a.setDestination(onRing(kRing, 90)));
  frame();
  frame();
  // A quarter of the ring is 236 units of arc; the inside line is a little shorter.
  float planned = a.remainingDistance();
  EXPECT_GT(planned, 200.0f);
  EXPECT_LT(planned, 240.0f);
  // pathLength starts from the spawn point, while planned was read after two frames of 0.02 s, in
  // which the agent covers at most 1.2 units at speed 30. The tolerance of 5 takes that in.
  EXPECT_NEAR(nav().pathLength(onRing(kRing, 0), onRing(kRing, 90)), planned, 5.0f);
  // One second of driving. Even from rest, 60 units/s² reaches speed 30 in half a second, so the
  // agent covers about 7.5 + 15 = 22.5 units, just over the 20 asked for.
  for (int i = 0; i < 50; ++i) frame();
  EXPECT_LT(a.remainingDistance(), planned - 20);
}

TEST_F(NavigationTest, NothingMovesAtTimeScaleZero) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 50);
  ASSERT_TRUE(a.setDestination(onRing(kRing, 120)));
  frame();
  Vector3 before = a.transform().position();
  Time::setTimeScale(0);
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(a.transform().position(), before);
  // The path set before the pause must still be there: no destination is given again. Ten frames
  // are 0.2 s, and accelerating at 60 from rest covers about 1.2 units in that time.
  Time::setTimeScale(1);
  for (int i = 0; i < 10; ++i) frame();
  EXPECT_GT(Vector3::distance(a.transform().position(), before), 1.0f);
}

TEST_F(NavigationTest, StopHaltsAndResumeDrivesOn) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 30);
  ASSERT_TRUE(a.setDestination(onRing(kRing, 120)));
  for (int i = 0; i < 50; ++i) frame();
  a.stop();
  // 1.2 seconds, while losing 30 units/s at 60 units/s² takes half a second.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_LT(a.velocity().magnitude(), 0.1f);
  Vector3 held = a.transform().position();
  // The destination outlives the stop, so the agent drives on without another setDestination. It
  // is 314 units from the start, too far to have been reached.
  a.resume();
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_GT(Vector3::distance(a.transform().position(), held), 5.0f);
}

TEST_F(NavigationTest, ReloadingTheSameSceneReusesTheMesh) {
  // The cache outlives scenes, and other tests here build this same road. Without clearing it, the
  // first build could already be a hit and the count of 1 could be wrong.
  NavigationWorld::clearCache();
  NavMeshBuildInput road = ringRoad(kRing, kWidth, 96);
  ASSERT_TRUE(nav().build(road));
  EXPECT_FALSE(nav().lastBuildWasCached());
  Engine::instance().loadSceneNow("Again", nullptr);
  // nav() looks up the current scene on each call, so this is the new scene's world, and the hit
  // has to come from the shared cache.
  ASSERT_TRUE(nav().build(road));
  EXPECT_TRUE(nav().lastBuildWasCached());
  EXPECT_EQ(NavigationWorld::cachedMeshCount(), 1);
  // Another road is another mesh.
  ASSERT_TRUE(nav().build(ringRoad(kRing + 50, kWidth, 96)));
  EXPECT_FALSE(nav().lastBuildWasCached());
  EXPECT_EQ(NavigationWorld::cachedMeshCount(), 2);
  // Radius 200 lies on the new road, 188 to 212, and well outside the first, which ends at 162.
  // The agent is on a mesh only if the second build replaced the first.
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing + 50, 0), 30);
  EXPECT_TRUE(a.isOnNavMesh());
}

TEST_F(NavigationTest, BadInputIsLoggedAndRefused) {
  NavMeshBuildInput empty;
  EXPECT_FALSE(nav().build(empty));
  EXPECT_TRUE(logged("no triangles"));
  EXPECT_FALSE(nav().hasNavMesh());
  NavMeshBuildInput broken;
  broken.vertices = {{0, 0, 0}, {10, 0, 0}};
  // Index 7 points past the two vertices.
  broken.indices = {0, 1, 7};
  EXPECT_FALSE(nav().build(broken));
  EXPECT_TRUE(logged("bad indices"));
  // Without a mesh an agent stays put and refuses destinations.
  NavMeshAgent& lost = agent("Lost", Vector3(0, 0, 0), 30);
  EXPECT_FALSE(lost.isOnNavMesh());
  EXPECT_FALSE(lost.setDestination(Vector3(10, 0, 0)));
  EXPECT_TRUE(logged("not on a navigation mesh"));
  frame();
  EXPECT_EQ(lost.transform().position(), Vector3(0, 0, 0));

  // Refused builds leave the world usable: a valid road is accepted afterwards.
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 30);
  ASSERT_TRUE(a.isOnNavMesh());
  // Dropped so that the message searched for next can come only from what follows.
  log.clear();
  // The middle of the ring is grass.
  EXPECT_FALSE(a.setDestination(Vector3(0, 0, 0)));
  EXPECT_TRUE(logged("off the navigation mesh"));
  EXPECT_FALSE(a.hasPath());
  frame();
  // An agent placed off the road says so and cannot be sent anywhere.
  NavMeshAgent& off = agent("Off", Vector3(0, 0, 0), 30);
  EXPECT_FALSE(off.isOnNavMesh());
  // The wording tells two cases apart: "a navigation mesh" when the scene has none, "the
  // navigation mesh" when there is one and the agent is not on it.
  EXPECT_TRUE(logged("not on the navigation mesh"));
  EXPECT_FALSE(off.setDestination(onRing(kRing, 90)));
}

TEST_F(NavigationTest, DestroyedAgentLeavesTheCrowd) {
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  NavMeshAgent& a = agent("Enemy_1", onRing(kRing, 0), 30);
  NavMeshAgent& b = agent("Enemy_2", onRing(kRing, 5), 30);
  ASSERT_TRUE(a.setDestination(onRing(kRing, 90)));
  ASSERT_TRUE(b.setDestination(onRing(kRing, 90)));
  frame();
  // From here on only b may be used; a refers to a component of the destroyed object.
  destroy(a.gameObject());
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_TRUE(b.isOnNavMesh());
  // 20 frames are 0.4 s, at most 12 units of the 220 or so to the goal, so distance must remain.
  EXPECT_GT(b.remainingDistance(), 0.0f);
}

TEST_F(NavigationTest, SameInputsGiveTheSameDrive) {
  // Both agents' poses every tenth frame, with the player's obstacle passing them.
  auto run = [&]() {
    TearDown();
    SetUp();
    nav().build(ringRoad(kRing, kWidth, 96));
    NavMeshAgent& a = agent("Enemy_1", onRing(kRing - 3, 0), 50);
    NavMeshAgent& b = agent("Enemy_2", onRing(kRing + 3, 0), 48);
    GameObject& player = scene().createObject("Player");
    player.addComponent<NavMeshObstacle>(2.0f, 3.0f);
    a.setDestination(onRing(kRing, 120));
    b.setDestination(onRing(kRing, 120));
    std::vector<std::pair<Vector3, Quaternion>> track;
    for (int i = 0; i < 120; ++i) {
      // The obstacle starts 10 degrees ahead of both cars and advances 6 degrees, about 16 units,
      // per second. The faster cars close in on it, which makes avoidance part of the comparison.
      player.transform().setPosition(onRing(kRing, 10 + i * 0.1f));
      frame(1.0f / 60);
      // Samples fall on frames 9, 19 up to 119: 12 of them, two cars each, hence the 24 entries
      // checked below. a comes before b in each sample.
      if (i % 10 == 9)
        for (NavMeshAgent* car : {&a, &b}) track.emplace_back(car->transform().position(), car->transform().rotation());
    }
    return track;
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), 24u);
  // A drive, not two cars standing still: each has gone a good way round the ring.
  const Vector3 starts[] = {onRing(kRing - 3, 0), onRing(kRing + 3, 0)};
  // The last two entries are the final poses: index 22 for a, 23 for b.
  for (size_t car : {0u, 1u})
    EXPECT_GT(Vector3::distance(starts[car], first[first.size() - 2 + car].first), 30.0f) << "car " << car;
  for (size_t i = 0; i < first.size(); ++i) {
    // The printed index names the sample: even is a, odd is b, so 13 is b in the seventh sample,
    // at frame 69.
    EXPECT_EQ(first[i].first, second[i].first) << i;
    EXPECT_EQ(first[i].second, second[i].second) << i;
  }
}

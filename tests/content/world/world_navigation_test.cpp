// The opponents' navigation mesh covers the circuit: every spot the race sends a car to is
// on it and reachable from the grid, and an agent driven from waypoint to waypoint of the
// main path gets all the way round.
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "race/map.h"
#include "race/path.h"
#include "world_fixture.h"

namespace {

class NavigationTest : public WorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(NavigationTest, EverySpotTheRaceDrivesToIsReachableFromTheGrid) {
  RaceWorld world = load(GetParam(), false);
  NavigationWorld& nav = scene().system<NavigationWorld>();
  ASSERT_TRUE(nav.hasNavMesh());
  const Map& map = *world.map;
  Vector3 start;
  ASSERT_TRUE(nav.samplePosition(map.spawnPointsList.front()->position(), 3.0f, start));
  auto reachable = [&](const Vector3& spot, const std::string& what) {
    Vector3 onMesh;
    ASSERT_TRUE(nav.samplePosition(spot, 3.0f, onMesh)) << what << " is off the navigation mesh at " << spot.x << ", " << spot.z;
    EXPECT_GE(nav.pathLength(start, onMesh), 0.0f) << what << " cannot be reached from the grid";
  };
  for (size_t i = 0; i < map.spawnPointsList.size(); ++i) reachable(map.spawnPointsList[i]->position(), "grid point " + std::to_string(i));
  for (size_t i = 0; i < map.destinationList.size(); ++i) reachable(map.destinationList[i]->position(), "destination " + std::to_string(i));
  for (size_t i = 0; i < map.checkPointList.size(); ++i) reachable(map.checkPointList[i]->transform().position(), "checkpoint " + std::to_string(i));
  const Path& main = *map.mainPath();
  for (int i = 0; i < main.count(); ++i) reachable(main.waypointPosition(i), "main path waypoint " + std::to_string(i));
}

TEST_P(NavigationTest, AnAgentDrivesAWholeLapOfTheMainPath) {
  RaceWorld world = load(GetParam(), false);
  const Map& map = *world.map;
  const Path& main = *map.mainPath();
  GameObject& car = scene().createObject("Agent");
  car.transform().setPosition(map.spawnPointsList.front()->position());
  car.transform().setRotation(map.spawnPointsList.front()->rotation());
  NavMeshAgent& agent = car.addComponent<NavMeshAgent>();
  // Opponents' settings, at a brisk speed.
  agent.setSpeed(90);
  agent.setAcceleration(120);
  agent.setAngularSpeed(720);
  agent.setRadius(2.5f);
  agent.setHeight(3);
  agent.setAutoBraking(false);

  int next = 0, reached = 0;
  const float limitSeconds = main.getPathLength() / 20.0f;  // well under half the agent's speed
  ASSERT_TRUE(agent.setDestination(main.waypointPosition(next)));
  float t = 0;
  const float dt = 0.05f;
  while (reached <= main.count() && t < limitSeconds) {
    frames(1, dt);
    t += dt;
    if (main.isReachWaypoint(car.transform().position(), next)) {
      ++reached;
      next = main.getNextWaypoint(next);
      ASSERT_TRUE(agent.setDestination(main.waypointPosition(next))) << "waypoint " << next;
    }
  }
  // Every waypoint once, and the line again.
  EXPECT_GT(reached, main.count()) << cityOf(GetParam()) << ": stuck before waypoint " << next << " after " << t << " s";
}

INSTANTIATE_TEST_SUITE_P(Maps, NavigationTest, ::testing::Range(0, GameData::MAP_COUNT),
                         [](const auto& info) { return cityOf(info.param); });

}  // namespace

/*
 * Checks the closed waypoint loop that measures race distance, and the agent that walks along it.
 * Most cases use the fixture's square of four waypoints with sides of 10, so a lap is 40 and
 * expected values can be added up by hand. Indices run 0 to 3 and distance is measured forward
 * only, wrapping from 3 to 0. The agent tests step frames of 0.02 s, since an agent moves only as
 * frames run.
 */
#include <cmath>

#include "race/waypoint_agent.h"
#include "race_fixture.h"

namespace {

using PathTest = RaceTest;

TEST_F(PathTest, DistancesForwardAlongTheSquareOverLaps) {
  Path& path = makePath("Square", square());
  EXPECT_FLOAT_EQ(path.getPathLength(), 40);
  // The result is the forward distance from start to destination plus laps * 40. For {0, 3, 1}
  // that is 30 + 40 = 70. For {1, 0, -1} the way forward is 30, less one lap gives -10, so
  // negative laps are allowed.
  const struct { int start, destination, laps; float distance; } cases[] = {
      {1, 3, 0, 20}, {3, 1, 0, 20}, {2, 2, 2, 80}, {0, 0, 0, 0},
      {3, 0, 0, 10}, {0, 3, 1, 70}, {1, 0, -1, -10}, {2, 1, 0, 30},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(path.getDistance(c.start, c.destination, c.laps), c.distance)
        << c.start << "->" << c.destination << " laps " << c.laps;
}

TEST_F(PathTest, DistancesFollowAnEditedLayout) {
  Path& path = makePath("Square", square());
  // Measured once before the edits, 20 + 40 = 60, so lengths remembered from the old layout would
  // show up in the results below.
  EXPECT_FLOAT_EQ(path.getDistance(2, 0, 1), 60);
  path.waypointList[3].waypointPos = {20, 0, 10};  // square to a 10 by 20 quadrilateral's corner
  // Side 2 to 3 is still 10, but 3 to 0 now spans 20 by 10, which is the root of 500, about 22.4.
  EXPECT_FLOAT_EQ(path.getDistance(2, 0, 0), 10 + std::sqrt(500.0f));
  EXPECT_FLOAT_EQ(path.getPathLength(), 30 + std::sqrt(500.0f));
  path.waypointList.pop_back();
  // With three waypoints left, 2 closes directly to 0 over the root of 200. One extra lap adds 20
  // and that same side again.
  EXPECT_FLOAT_EQ(path.getDistance(2, 0, 1), std::sqrt(200.0f) + 20 + std::sqrt(200.0f));
  EXPECT_FLOAT_EQ(path.getDistance(0, 2, 0), 20);
}

TEST_F(PathTest, InvalidIndexLogsAndMeasuresZero) {
  Path& path = makePath("Square", square());
  EXPECT_FLOAT_EQ(path.getDistance(0, 4, 0), 0);
  EXPECT_TRUE(logged("Invalid waypoint index"));
  // Cleared so that the second check cannot be met by the message from the first call.
  logLines.clear();
  EXPECT_FLOAT_EQ(path.getDistance(-1, 2, 3), 0);
  EXPECT_TRUE(logged("Invalid waypoint index"));
}

TEST_F(PathTest, IndicesWrapAroundTheLoop) {
  Path& path = makePath("Square", square());
  EXPECT_EQ(path.getNextWaypoint(3), 0);
  EXPECT_EQ(path.getNextWaypoint(1), 2);
  EXPECT_EQ(path.getPreviousWaypoint(0), 3);
  EXPECT_EQ(path.getPreviousWaypoint(2), 1);
  // A single waypoint is its own neighbour, so its loop has length 0.
  EXPECT_FLOAT_EQ(makePath("One", {{5, 0, 5}}).getPathLength(), 0);
}

TEST_F(PathTest, ReachedAtExactlyTheRadius) {
  Path& path = makePath("Square", square(), 2);
  path.waypointList[1].useDefault = false;
  path.waypointList[1].radius = 5;
  EXPECT_TRUE(path.isReachWaypoint({0, 0, 2}, 0));      // default radius 2, exactly
  EXPECT_FALSE(path.isReachWaypoint({0, 0, 2.01f}, 0));
  // Waypoint 1 is at z 10, so z 5 is exactly 5 away and counts, while 4.9 is 5.1 away and does
  // not.
  EXPECT_TRUE(path.isReachWaypoint({0, 0, 5}, 1));      // own radius 5
  EXPECT_FALSE(path.isReachWaypoint({0, 0, 4.9f}, 1));
  // The distance is the root of 101, about 10.05: inside the radius of 11 passed in, far outside
  // the default of 2.
  EXPECT_TRUE(path.isReachWaypoint({0, 0, 9}, 2, 11));  // custom radius
  EXPECT_FALSE(path.isReachWaypoint({0, 0, 0}, 4));
  // A bad index is never reached, however large the radius.
  EXPECT_FALSE(path.isReachWaypoint({0, 0, 0}, -1, 100));
}

TEST_F(PathTest, InsertAndDeleteAroundTheSelection) {
  Path& empty = makePath("Empty", {});
  empty.transform().setPosition({7, 1, 3});
  // An empty path has no valid selection. Insert then adds the first waypoint at the path object's
  // own position and selects it.
  empty.setSelectedWaypoint(5);
  empty.insert();
  ASSERT_EQ(empty.count(), 1);
  EXPECT_EQ(empty.waypointList[0].waypointPos, (Vector3{7, 1, 3}));
  EXPECT_EQ(empty.SelectedWaypoint(), 0);

  Path& path = makePath("Square", square());
  path.setSelectedWaypoint(2);
  // The new waypoint takes the selected index, one unit short of the old one in x and z, and the
  // old one moves up to index 3. The selection stays on 2, so remove() takes out exactly what was
  // inserted.
  path.insert();
  ASSERT_EQ(path.count(), 5);
  EXPECT_EQ(path.waypointList[2].waypointPos, (Vector3{9, 0, 9}));
  EXPECT_EQ(path.waypointList[3].waypointPos, (Vector3{10, 0, 10}));
  EXPECT_EQ(path.SelectedWaypoint(), 2);
  path.remove();
  ASSERT_EQ(path.count(), 4);
  EXPECT_EQ(path.waypointList[2].waypointPos, (Vector3{10, 0, 10}));

  // Index 9 does not exist, so nothing is removed and the selection ends at 0.
  path.setSelectedWaypoint(9);
  path.remove();
  EXPECT_EQ(path.count(), 4);
  EXPECT_EQ(path.SelectedWaypoint(), 0);
}

TEST_F(PathTest, WaypointAgentFollowsTheLoopAtItsSpeed) {
  Path& path = makePath("Square", square(), 0.5f);
  GameObject& object = scene().createObject("Walker");
  WaypointAgent& agent = object.addComponent<WaypointAgent>();
  agent.path = &path;
  agent.speed = 5;
  frames(1);  // start places it on waypoint 0; reaching it moves the target on
  EXPECT_EQ(agent.currentWaypoint, 1);
  frames(50);  // one second at 5 units per second toward (0, 0, 10)
  EXPECT_NEAR(object.transform().position().z, 5, 0.2f);
  EXPECT_NEAR(Vector3::dot(object.transform().forward(), Vector3::forward()), 1, 1e-4f);
}

TEST_F(PathTest, NonLoopingAgentAlreadyAtItsDestinationNeverMoves) {
  Path& path = makePath("Square", square());
  GameObject& object = scene().createObject("Walker");
  WaypointAgent& agent = object.addComponent<WaypointAgent>();
  agent.path = &path;
  agent.isLooping = false;
  // Current and destination are the same, so the agent is placed on waypoint 2 and has arrived
  // before taking a step.
  agent.currentWaypoint = agent.destinationWaypoint = 2;
  frames(30);
  EXPECT_EQ(object.transform().position(), (Vector3{10, 0, 10}));
  EXPECT_EQ(agent.currentWaypoint, 2);
}

TEST_F(PathTest, WaypointAgentWithoutPathOrWaypointsLogsOnce) {
  scene().createObject("Lost").addComponent<WaypointAgent>();
  WaypointAgent& empty = scene().createObject("Empty").addComponent<WaypointAgent>();
  empty.path = &makePath("None", {});
  frames(3);
  EXPECT_TRUE(logged("The WaypointAgent of \"Lost\" doesn't have any Path."));
  EXPECT_TRUE(logged("The Path in WaypointAgent of \"Empty\" don't have any Waypoint."));
  // Both messages contain the word, so two agents over three frames must give 2 lines, where
  // logging on each frame would give 6.
  int count = 0;
  for (const auto& line : logLines) count += line.find("WaypointAgent") != std::string::npos;
  EXPECT_EQ(count, 2);
}

}  // namespace

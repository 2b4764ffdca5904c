// Each layout check catches the fault it is there for: a real map, one thing broken, and the
// problem named by its field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/data/map_validation.h"
#include "map_test_support.h"

namespace {

constexpr int TOKYO = 0, HANOI = 1, CHINA = 4;

// A point on the circuit's surface, s units along from the start line and offset units sideways
// from the centreline. Rows use it to put things in exact wrong places whatever the circuit's
// shape.
Vector3 onCircuit(const MapData& map, float s, float offset = 0) {
  return surfacePoint(sampleAt(map.circuitLine(), s), offset);
}

// The centreline is computed from the control points and stored beside them. A row that moves
// control points has to call this afterwards, or the checks would go on measuring the old line.
void resampleRoad(MapData& map, std::size_t road) {
  map.centrelines[road] = sampleCentreline(map.roads[road].points, map.roads[road].closed);
}

// Unlike a broken file, this edit is made to a map that has already loaded, so it can create
// states that the loader's own checks don't stand in the way of. The expected text may sit
// anywhere in a problem line.
struct Fault {
  const char* name;
  int map;
  std::function<void(MapData&)> breakIt;
  const char* expected;  // part of one problem line
};

// An edit may set off several checks at once, for example when a whole road is reshaped; the test
// asks that the expected problem be among them. Hanoi serves the rows that need a side road, and
// China those that need a river and a bridge.
const Fault FAULTS[] = {
    {"CheckpointBesideTheRoad", TOKYO, [](MapData& m) { m.checkPointList[1].position += Vector3{30, 0, 30}; }, "checkpoints[1]: not across the circuit"},
    {"CheckpointNarrowerThanRoad", TOKYO, [](MapData& m) { m.checkPointList[0].size.x = 4; }, "checkpoints[0].size"},
    {"CheckpointsOnTopOfEachOther", TOKYO, [](MapData& m) { m.checkPointList[2] = m.checkPointList[1]; }, "checkpoints[2]: overlaps checkpoint 1"},
    {"GridFacingBackwards", TOKYO, [](MapData& m) { m.spawnPointsList[2].yawDegrees += 180; }, "spawnPointsList[2]: does not face"},
    {"GridOrderReversed", TOKYO, [](MapData& m) { std::swap(m.spawnPointsList[0], m.spawnPointsList[5]); }, "from the back (index 0) to the front"},
    {"GridPastTheLine", TOKYO, [](MapData& m) { m.spawnPointsList[5].position = onCircuit(m, 30); }, "spawnPointsList[5]: not behind the start line"},
    {"GridOffTheRoad", TOKYO, [](MapData& m) { m.spawnPointsList[1].position = onCircuit(m, -44, m.halfWidth(0) - 0.5f); }, "spawnPointsList[1]: a car there would stand off the road"},
    {"GridCarsOverlap", TOKYO, [](MapData& m) { m.spawnPointsList[3].position = m.spawnPointsList[2].position + Vector3{0.5f, 0, 0}; }, "spawnPointsList[3]: overlaps grid position 2"},
    {"DestinationsBackwards", TOKYO, [](MapData& m) { std::reverse(m.destinationList.begin(), m.destinationList.end()); }, "less than half a lap"},
    {"DestinationsBunched", TOKYO, [](MapData& m) { m.destinationList[1] = onCircuit(m, m.circuitLine().length * 0.30f + 20); }, "destinationList[1]: lies"},
    {"DestinationOffTheRoad", TOKYO, [](MapData& m) { m.destinationList[0] = m.worldEnd + Vector3{50, 0, 50}; }, "destinationList[0]: not on the circuit"},
    {"MainPathReversed", TOKYO, [](MapData& m) { std::reverse(m.pathList[0].waypointList.begin() + 1, m.pathList[0].waypointList.end()); }, "not ahead along the circuit"},
    {"MainPathStartsOffTheLine", TOKYO, [](MapData& m) {
       auto& w = m.pathList[0].waypointList;
       // Turns the list so that 0, 1, 2, 3, 4... becomes 3, 4... 0, 1, 2. The order round the loop
       // is unchanged, which leaves the starting point as the thing that is wrong.
       std::rotate(w.begin(), w.begin() + 3, w.end());
     }, "paths[0].waypoints[0]: not on the start line"},
    {"MainWaypointOffTheRoad", TOKYO, [](MapData& m) { m.pathList[0].waypointList[10].waypointPos += Vector3{25, 0, 25}; }, "paths[0].waypoints[10]: not on the road"},
    {"MainPathCutsACorner", TOKYO, [](MapData& m) {
       auto& w = m.pathList[0].waypointList;  // keep every third waypoint: chords leave the road in corners
       std::vector<WaypointData> kept;
       // Starts at index 0, so the path still begins on the start line and goes forwards; the
       // straight lines between waypoints are what changes.
       for (std::size_t i = 0; i < w.size(); i += 3) kept.push_back(w[i]);
       w = kept;
     }, "the way to the next waypoint leaves the road"},
    {"ReachRadiusTooSmall", TOKYO, [](MapData& m) { m.pathList[0].defaultRadius = 1; }, "lets a car pass beside it"},
    {"ItemOffTheRoad", TOKYO, [](MapData& m) { m.items[3].position = m.worldEnd + Vector3{50, 0, 50}; }, "items[3]: not on a road"},
    {"MinimapBoxTooSmall", TOKYO, [](MapData& m) { m.worldEnd.x *= 0.5f; }, "roads[0]: leaves the minimap's box"},
    {"CameraEndsAheadOfTheGrid", TOKYO, [](MapData& m) { m.cameraPath.points.back() = onCircuit(m, 40, 0) + Vector3{0, 5, 0}; }, "cameraPath.points: must end close behind the grid"},
    {"CameraNeverRises", TOKYO, [](MapData& m) { for (auto& p : m.cameraPath.points) p.y = 5; }, "never rises to an overview"},
    {"RoadRunsIntoItself", TOKYO, [](MapData& m) {
       // Squeezes the circuit to a twentieth of its width about x = 100: x = 500 becomes 120 and x
       // = -300 becomes 80. Stretches that were 800 apart are then 40 apart, and closer ones fall
       // on top of each other.
       for (auto& p : m.roads[0].points) p.x = 100 + (p.x - 100) * 0.05f;
       resampleRoad(m, 0);
     }, "roads[0]: runs into itself"},
    {"RoadTooSteep", TOKYO, [](MapData& m) {
       // Heights grow fortyfold while x and z stay put, so a climb of 1 unit becomes 40 over the
       // same ground.
       for (auto& p : m.roads[0].points) p.y *= 40;
       resampleRoad(m, 0);
     }, "roads[0]: too steep"},
    {"RoadTooNarrowForAgents", TOKYO, [](MapData& m) { m.navMesh.agentRadius = 5; }, "roads[0].width: leaves the opponents' agents"},
    {"SideStartIdFarFromFork", HANOI, [](MapData& m) { m.pathChangers[0].inWaypointID -= 10; }, "pathChangers[0].inWaypointID"},
    {"SideOutIdFarFromMerge", HANOI, [](MapData& m) { m.pathChangers[1].outWaypointID += 8; m.pathChangers[1].inWaypointID += 8; }, "pathChangers[1].outWaypointID"},
    {"SideTriggerOnTheCircuit", HANOI, [](MapData& m) { m.pathChangers[0].position = m.pathList[1].waypointList[0].waypointPos; }, "pathChangers[0]: reaches onto the circuit"},
    {"SideTriggerPastSecondWaypoint", HANOI, [](MapData& m) {
       // Index 2 is the third waypoint, one beyond the limit named in the message.
       m.pathChangers[0].position = m.pathList[1].waypointList[2].waypointPos;
     }, "pathChangers[0]: lies past the side path's second waypoint"},
    {"SidePathWithoutEndTrigger", HANOI, [](MapData& m) { m.pathChangers.pop_back(); }, "paths[1]: needs a path changer at each end"},
    {"SideRoadHugsTheCircuit", HANOI, [](MapData& m) {
       // Pull the alley's middle onto the circuit's corner.
       auto& pts = m.roads[1].points;
       // Finds where the alley's first point lies along the circuit and takes the spot 60 units
       // further on.
       Vector3 corner = onCircuit(m, projectOntoRoad(m.circuitLine(), {pts.front().x, 0, pts.front().z}).s + 60);
       // The two end points are left alone so the alley still joins the circuit where it did.
       // Adding i keeps the moved points 1 unit apart in z; stacked on one spot they would give
       // the road segments of no length.
       for (std::size_t i = 1; i + 1 < pts.size(); ++i) pts[i].x = corner.x, pts[i].z = corner.z + static_cast<float>(i);
       resampleRoad(m, 1);
     }, "roads[1]: comes too close to the circuit"},
    {"BridgeRemoved", CHINA, [](MapData& m) { m.roads[0].bridges.clear(); }, "without a bridge"},
    {"BridgeDeckInTheWater", CHINA, [](MapData& m) {
       for (auto& p : m.roads[0].points) p.y = 0;
       resampleRoad(m, 0);
       // With the deck at 0 and the water at 1, the road lies below the river. The bridge entry
       // itself is kept, so this reaches the height check and not the one for a missing bridge.
       for (auto& p : m.look.rivers[0].points) p.y = 1;
     }, "too low over the water"},
};

class LayoutFault : public ::testing::TestWithParam<Fault> {};

// Breaks a loaded map in memory and looks for the expected line in what validateMap reports.
TEST_P(LayoutFault, IsNamedByItsField) {
  const Fault& fault = GetParam();
  MapData map = loadCity(fault.map);
  ASSERT_FALSE(map.roads.empty());
  // The control: a map that already had problems could contain the expected line without the edit
  // having caused it.
  ASSERT_TRUE(validateMap(map).empty()) << "the untouched map must pass";
  fault.breakIt(map);
  std::vector<std::string> problems = validateMap(map);
  // Both conditions must hold for the same line: it contains the expected text and begins with the
  // map's source file.
  bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
    return p.find(fault.expected) != std::string::npos && p.rfind(map.sourceFile + ": ", 0) == 0;
  });
  // Lists what was reported, so a failure shows whether the wording changed or the check stayed
  // silent.
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(found) << "expected \"" << fault.expected << "\" among:" << all;
}

INSTANTIATE_TEST_SUITE_P(Maps, LayoutFault, ::testing::ValuesIn(FAULTS),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

// A default map has no roads, so checks that measure against the circuit have nothing to use. One
// problem is expected, not a list of follow-on complaints.
TEST(MapValidation, AMapWithoutCircuitIsOneProblemNotACrash) {
  MapData empty;
  // Set by hand because no loader ran to fill it in.
  empty.sourceFile = "x.json";
  std::vector<std::string> problems = validateMap(empty);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("x.json: ", 0), 0u);
}

}  // namespace

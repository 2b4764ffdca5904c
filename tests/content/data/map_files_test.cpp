// The six shipped circuits: each loads, passes every layout check and can host every race
// the career asks of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/data/map_validation.h"
#include "content/data/road_geometry.h"
#include "map_test_support.h"

namespace {

constexpr int TOKYO = 0, HANOI = 1, NEWYORK = 2, NEVADA = 3, CHINA = 4, PARIS = 5;

class EveryMap : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { map = loadCity(GetParam()); }
  MapData map;
};

TEST_P(EveryMap, LoadsAndPassesEveryLayoutCheck) {
  ASSERT_FALSE(map.roads.empty());
  EXPECT_EQ(map.name, GameData::cityName(GetParam()));
  std::vector<std::string> problems = validateMap(map);
  for (const auto& p : problems) ADD_FAILURE() << p;
}

TEST_P(EveryMap, LapTakesAboutAMinuteAtTopSpeed) {
  ASSERT_FALSE(map.pathList.empty());
  float lap = pathLoopLength(map.pathList[0]);
  EXPECT_GE(lap, 2700);  // 45 s at 60 units/s
  EXPECT_LE(lap, 4200);  // 70 s
}

TEST_P(EveryMap, GridHoldsSixCarsFacingTheFirstWaypoint) {
  ASSERT_GE(map.spawnPointsList.size(), 6u);
  const Vector3 first = map.pathList[0].waypointList[0].waypointPos;
  for (std::size_t i = 0; i < map.spawnPointsList.size(); ++i) {
    const SpawnPointData& spawn = map.spawnPointsList[i];
    Vector3 forward = Quaternion::euler(0, spawn.yawDegrees, 0) * Vector3::forward();
    EXPECT_GT(Vector3::dot(forward, (first - spawn.position).normalized()), 0.9f) << "grid " << i;
    RoadProjection p = projectOntoRoad(map.circuitLine(), spawn.position);
    EXPECT_LE(std::fabs(p.offset) + 1.2f, map.halfWidth(0)) << "grid " << i;
  }
  // The boost's front position (5) is nearer the line than the player's usual one (0).
  EXPECT_LT(Vector3::distance(map.spawnPointsList[5].position, first), Vector3::distance(map.spawnPointsList[0].position, first));
}

TEST_P(EveryMap, SeveralOfEachItemLieOnTheRoad) {
  std::map<std::string, int> counts;
  for (const ItemData& item : map.items) {
    ++counts[item.name];
    EXPECT_TRUE(isOnRoad(map, item.position)) << item.name;
  }
  for (const char* name : {"BlueNitro", "RedNitro", "Dollar"}) EXPECT_GE(counts[name], 3) << name;
}

// Distance a car driving from the back of the grid covers before it holds `needed`
// checkpoints; they all come back at each new lap.
float distanceToCollect(const MapData& map, int needed) {
  const Centreline& line = map.circuitLine();
  std::vector<float> along;
  for (const TriggerBoxData& cp : map.checkPointList) along.push_back(projectOntoRoad(line, cp.position).s);
  std::sort(along.begin(), along.end());
  float start = forwardDistance(line, projectOntoRoad(line, map.spawnPointsList[0].position).s, 0);
  int perLap = static_cast<int>(along.size());
  int laps = (needed - 1) / perLap;
  return start + static_cast<float>(laps) * line.length + along[static_cast<std::size_t>((needed - 1) % perLap)];
}

TEST_P(EveryMap, EveryCheckpointRaceCanBeWonAtTwoThirdsOfTopSpeed) {
  // The hardest checkpoint demands per map: career levels and the quick race (4 in 120 s).
  struct Demand {
    int map, checkpoints;
    float seconds;
  };
  const Demand demands[] = {{TOKYO, 3, 90},  {TOKYO, 5, 90},   {TOKYO, 6, 120},  {TOKYO, 7, 120},  {HANOI, 5, 90},
                            {HANOI, 7, 120}, {CHINA, 4, 90},   {CHINA, 6, 120},  {PARIS, 6, 90},   {PARIS, 8, 150},
                            {NEVADA, 6, 90}, {NEVADA, 9, 150}, {GetParam(), 4, 120}};
  ASSERT_FALSE(map.checkPointList.empty());
  constexpr float averageSpeed = 40;  // of a top speed around 60 units/s
  for (const Demand& d : demands) {
    if (d.map != GetParam()) continue;
    EXPECT_LE(distanceToCollect(map, d.checkpoints), d.seconds * averageSpeed) << d.checkpoints << " in " << d.seconds << " s";
  }
}

TEST_P(EveryMap, BarriersLineTheCircuitAndLeaveJunctionsOpen) {
  std::vector<BarrierRun> runs = barrierRuns(map);
  float fenced = 0;
  for (const BarrierRun& run : runs) {
    if (run.road != 0) continue;
    for (std::size_t i = 0; i + 1 < run.points.size(); ++i) fenced += Vector3::distance(run.points[i], run.points[i + 1]);
  }
  // Both sides, less a few junction openings.
  EXPECT_GT(fenced, map.circuitLine().length * 1.9f);
  for (std::size_t r = 1; r < map.roads.size(); ++r) {
    const Centreline& side = map.centrelines[r];
    for (float end : {0.0f, side.length}) {
      // Where the side road crosses the circuit's edge, no barrier stands in its lane.
      float into = map.halfWidth(0) + map.barriers.offset + map.barriers.thickness * 0.5f;
      Vector3 gate = sampleAt(side, end == 0 ? into : side.length - into).position;
      for (const BarrierRun& run : runs) {
        for (const Vector3& p : run.points) {
          EXPECT_GT(Vector3::distance(p, gate), map.halfWidth(static_cast<int>(r)) - 1.0f)
              << "road " << r << " end " << end << " blocked by a barrier of road " << run.road;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cities, EveryMap, ::testing::Range(0, GameData::MAP_COUNT),
                         [](const ::testing::TestParamInfo<int>& info) { return GameData::cityName(info.param); });

TEST(MapFiles, CityNamesFollowTheMapNumbers) {
  const char* names[] = {"tokyo", "hanoi", "newyork", "nevada", "china", "paris"};
  for (int i = 0; i < GameData::MAP_COUNT; ++i) {
    EXPECT_EQ(GameData::cityName(i), names[i]);
    EXPECT_EQ(mapFileName(i), std::string(names[i]) + ".json");
    EXPECT_EQ(GameData::mapOfCity(names[i]), i);
  }
  EXPECT_EQ(GameData::cityName(6), "tokyo");
  EXPECT_EQ(GameData::cityName(-1), "tokyo");
  EXPECT_EQ(GameData::mapOfCity("NewYork"), 2);
  EXPECT_EQ(GameData::mapOfCity("london"), -1);
  EXPECT_EQ(GameData::mapOfCity(""), -1);
}

TEST(MapFiles, AtLeastTwoMapsHaveARealSidePath) {
  int withSidePath = 0;
  for (int i = 0; i < GameData::MAP_COUNT; ++i) {
    MapData map = loadCity(i);
    if (map.pathList.size() < 2) continue;
    ++withSidePath;
    // The side path runs along a side road of its own, which gets a mesh, and opponents
    // (who are measured on the main path only) keep off it.
    ASSERT_GE(map.pathList[1].road, 1);
    EXPECT_FALSE(map.roads[static_cast<std::size_t>(map.pathList[1].road)].forOpponents);
    // A shortcut or an alternative: never more than twice the main-path stretch it replaces.
    int in = -1, out = -1;
    for (const PathChangerData& pc : map.pathChangers) {
      if (pc.inWaypointID < pc.outWaypointID) in = pc.inWaypointID, out = pc.outWaypointID;
    }
    ASSERT_GE(in, 0);
    float mainStretch = 0;
    const auto& wps = map.pathList[0].waypointList;
    for (int k = in; k < out; ++k) mainStretch += Vector3::distance(wps[static_cast<std::size_t>(k)].waypointPos, wps[static_cast<std::size_t>(k + 1)].waypointPos);
    float side = map.centrelines[static_cast<std::size_t>(map.pathList[1].road)].length;
    EXPECT_LT(side, 2 * mainStretch) << map.name;
  }
  EXPECT_GE(withSidePath, 2);
}

// Largest heading change over any 350-unit stretch of the circuit, in degrees.
float tightestSweep(const Centreline& line) {
  float best = 0;
  const std::size_t n = line.samples.size();
  const std::size_t window = static_cast<std::size_t>(350 / (line.length / static_cast<float>(n)));
  for (std::size_t i = 0; i < n; i += 4) {
    float turned = 0;
    for (std::size_t k = 0; k < window; ++k) {
      const Vector3& a = line.samples[(i + k) % n].tangent;
      const Vector3& b = line.samples[(i + k + 1) % n].tangent;
      turned += std::atan2(a.x * b.z - a.z * b.x, a.x * b.x + a.z * b.z) * Mathf::Rad2Deg;
    }
    best = std::max(best, std::fabs(turned));
  }
  return best;
}

TEST(MapFiles, EachCityLooksAndDrivesItsOwnWay) {
  std::vector<MapData> maps;
  for (int i = 0; i < GameData::MAP_COUNT; ++i) maps.push_back(loadCity(i));
  ASSERT_EQ(maps.size(), 6u);
  for (int i = 0; i < GameData::MAP_COUNT; ++i) EXPECT_EQ(maps[i].look.night, i == TOKYO) << maps[i].name;
  EXPECT_TRUE(maps[TOKYO].look.neon.enabled);
  for (int i = 0; i < GameData::MAP_COUNT; ++i) {
    if (i != HANOI) {
      EXPECT_LT(maps[HANOI].roads[0].width, maps[i].roads[0].width) << "Hanoi's streets are the narrowest";
    }
    if (i != NEVADA) {
      EXPECT_GT(maps[NEVADA].roads[0].width, maps[i].roads[0].width) << "Nevada's road is the widest";
    }
  }
  // No two cities share a building.
  std::set<std::string> facades;
  for (const MapData& m : maps)
    for (const std::string& f : m.look.buildings.facades) EXPECT_TRUE(facades.insert(f).second) << f << " in " << m.name;
  // Nor a tree, a lamp or any other street furniture.
  std::map<std::string, std::string> propCity;
  for (const MapData& m : maps)
    for (const PropData& p : m.look.props) {
      auto [first, fresh] = propCity.emplace(p.kind, m.name);
      EXPECT_TRUE(fresh || first->second == m.name) << p.kind << " in " << first->second << " and " << m.name;
    }
  ASSERT_EQ(maps[CHINA].look.rivers.size(), 1u);
  EXPECT_FALSE(maps[CHINA].roads[0].bridges.empty());
  // Paris goes most of the way round its roundabout in one go.
  EXPECT_GT(tightestSweep(maps[PARIS].circuitLine()), 240);
}

}  // namespace

#pragma once
// Questions about a map's roads that the scene builder and the map checks share.
#include <vector>

#include "content/data/map_data.h"

struct RoadHit {
  int road = -1;  // -1: on no road
  RoadProjection projection;
};

// The road whose surface holds the point (horizontally within its half width plus margin,
// and not past the end of an open road); the nearest centreline wins where roads meet.
RoadHit findRoadAt(const MapData& map, const Vector3& point, float margin = 0);
inline bool isOnRoad(const MapData& map, const Vector3& point, float margin = 0) {
  return findRoadAt(map, point, margin).road >= 0;
}

// One barrier as a polyline along a road edge. Barriers stop where a road edge meets another
// road, so junctions stay open.
struct BarrierRun {
  int road = 0;
  int side = 1;         // -1 left edge, +1 right edge
  bool closed = false;  // runs all the way round the circuit without a gap
  std::vector<Vector3> points;  // centre of the barrier's foot, on the extended road surface
};

// Distance from the centreline to the middle of the barrier: half width + gap + half thickness.
float barrierCentreOffset(const MapData& map, int road);
// Every barrier of the map, both sides of every road; the builder puts them on BARRIER_LAYER.
std::vector<BarrierRun> barrierRuns(const MapData& map);

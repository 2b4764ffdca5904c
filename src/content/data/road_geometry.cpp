/*
 * Projects points onto road centrelines to tell which road lies under a point and where barriers
 * can stand. Barrier placement walks the samples of each road edge, drops those whose foot would
 * reach into another road, and joins the rest into polylines, so a crossing becomes a gap. Roads
 * and centrelines are parallel arrays: index r means the same road in both.
 */
#include "content/data/road_geometry.h"

#include <cstddef>

RoadHit findRoadAt(const MapData& map, const Vector3& point, float margin) {
  RoadHit best;
  for (std::size_t r = 0; r < map.roads.size() && r < map.centrelines.size(); ++r) {
    RoadProjection p = projectOntoRoad(map.centrelines[r], point);
    // A road 10 wide with margin 1 takes distances up to and including 6.
    if (p.beyondEnd || p.distance > map.roads[r].width * 0.5f + margin) continue;
    // The strict comparison leaves a tie with the lower road index.
    if (best.road < 0 || p.distance < best.projection.distance) {
      best.road = static_cast<int>(r);
      best.projection = p;
    }
  }
  return best;
}

float barrierCentreOffset(const MapData& map, int road) {
  return map.halfWidth(road) + map.barriers.offset + map.barriers.thickness * 0.5f;
}

namespace {

// True where a barrier foot at this point would stand on (or in the way of) another road.
bool blockedByOtherRoad(const MapData& map, std::size_t self, const Vector3& point) {
  float reach = map.barriers.offset + map.barriers.thickness;
  for (std::size_t r = 0; r < map.roads.size(); ++r) {
    if (r == self) continue;
    RoadProjection p = projectOntoRoad(map.centrelines[r], point);
    if (!p.beyondEnd && p.distance < map.roads[r].width * 0.5f + reach) return true;
  }
  return false;
}

void addRuns(const MapData& map, std::size_t road, int side, std::vector<BarrierRun>& out) {
  const Centreline& line = map.centrelines[road];
  const std::size_t n = line.samples.size();
  if (n < 2) return;
  const float offset = barrierCentreOffset(map, static_cast<int>(road)) * static_cast<float>(side);
  std::vector<Vector3> points(n);
  std::vector<bool> kept(n);
  std::size_t firstGap = n;
  for (std::size_t i = 0; i < n; ++i) {
    points[i] = surfacePoint(line.samples[i], offset);
    kept[i] = !blockedByOtherRoad(map, road, points[i]);
    if (!kept[i] && firstGap == n) firstGap = i;
  }
  // The ring's first point is not repeated at its end; the closed flag alone says that the last
  // point joins the first.
  if (line.closed && firstGap == n) {
    out.push_back({static_cast<int>(road), side, true, std::move(points)});
    return;
  }
  // On a closed road start after a gap, so the run that crosses sample 0 stays in one piece.
  const std::size_t start = line.closed ? firstGap : 0;
  BarrierRun run{static_cast<int>(road), side, false, {}};
  // With 6 samples on a closed road and the first gap at 2, the order is 2, 3, 4, 5, 0, 1, so
  // samples 3 to 1 form one run.
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t i = (start + k) % n;
    if (kept[i]) {
      run.points.push_back(points[i]);
      continue;
    }
    // A lone point makes no line and is dropped. The run is pushed as a copy, so its road and side
    // stay set for the next one.
    if (run.points.size() >= 2) out.push_back(run);
    run.points.clear();
  }
  if (run.points.size() >= 2) out.push_back(run);
}

}  // namespace

std::vector<BarrierRun> barrierRuns(const MapData& map) {
  std::vector<BarrierRun> runs;
  for (std::size_t r = 0; r < map.roads.size() && r < map.centrelines.size(); ++r) {
    addRuns(map, r, -1, runs);
    addRuns(map, r, 1, runs);
  }
  return runs;
}

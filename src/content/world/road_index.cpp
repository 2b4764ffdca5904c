/*
 * Answers distance questions about roads through a grid built once in the constructor, and about
 * rivers by walking their points directly. Each centreline segment is filed in every cell its
 * bounding box touches; a query visits the cells around the point, measures the segments there and
 * keeps the closest. The public road queries differ only in which roads they accept and in how
 * they turn the centreline distance into an answer. The index refers to the map's data instead of
 * copying it, so the map must outlive it and its centrelines must stay unchanged.
 */
#include "content/world/road_index.h"

#include <algorithm>
#include <cmath>

namespace {

// The squared distance avoids a root per segment; t is how far along the segment the closest point
// lies, from 0 to 1.
struct SegmentHit {
  float distSq;
  float t;
};

// Projects p onto the segment in the ground plane and clamps to its ends. For a = (0,0), b =
// (10,0) and p = (4,3) in x and z, t is 40 / 100 = 0.4 and the squared distance 9. Two equal
// points would divide by zero, so t is then 0.
SegmentHit toSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  float abx = b.x - a.x, abz = b.z - a.z;
  float apx = p.x - a.x, apz = p.z - a.z;
  float lenSq = abx * abx + abz * abz;
  float t = lenSq > 0 ? Mathf::clamp01((apx * abx + apz * abz) / lenSq) : 0;
  float dx = apx - abx * t, dz = apz - abz * t;
  return {dx * dx + dz * dz, t};
}

// Distance from p to a river's polyline, and the water level at the closest point.
std::pair<float, float> riverDistance(const RiverData& river, const Vector3& p) {
  // A river with fewer than two points has no segments and stays at infinity, so it can't win a
  // comparison.
  float best = std::numeric_limits<float>::infinity(), level = 0;
  for (size_t i = 0; i + 1 < river.points.size(); ++i) {
    SegmentHit h = toSegment(p, river.points[i], river.points[i + 1]);
    if (h.distSq < best) {
      best = h.distSq;
      level = Mathf::lerp(river.points[i].y, river.points[i + 1].y, h.t);
    }
  }
  return {std::sqrt(best), level};
}

}  // namespace

// Cells are at least 4 units wide, which also rules out a zero or negative size in the divisions
// below.
RoadIndex::RoadIndex(const MapData& map, float cellSize) : map_(map), cellSize_(std::max(cellSize, 4.0f)) {
  // Grid extent from every sample, with a cell of slack.
  float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  bool any = false;
  for (const Centreline& line : map.centrelines)
    for (const RoadSample& s : line.samples) {
      // The first sample sets the bounds; otherwise the grid would always stretch to the world
      // origin.
      if (!any) {
        x0 = x1 = s.position.x;
        z0 = z1 = s.position.z;
        any = true;
      }
      x0 = std::min(x0, s.position.x);
      x1 = std::max(x1, s.position.x);
      z0 = std::min(z0, s.position.z);
      z1 = std::max(z1, s.position.z);
    }
  // Cell numbers are stored relative to this corner. With x from 10 to 100 and cells of 32, the
  // samples lie in cells 0 to 3, the minimum becomes -1 and the count 3 + 2 + 1 = 6, one spare
  // column on either side.
  minX_ = static_cast<long>(std::floor(x0 / cellSize_)) - 1;
  minZ_ = static_cast<long>(std::floor(z0 / cellSize_)) - 1;
  countX_ = static_cast<long>(std::floor(x1 / cellSize_)) + 2 - minX_;
  countZ_ = static_cast<long>(std::floor(z1 / cellSize_)) + 2 - minZ_;
  if (!any) countX_ = countZ_ = 0;
  cells_.assign(static_cast<size_t>(countX_ * countZ_), {});

  for (size_t r = 0; r < map.centrelines.size(); ++r) {
    const Centreline& line = map.centrelines[r];
    const size_t n = line.samples.size();
    // The check for zero keeps the unsigned n - 1 from wrapping round on an empty line.
    const size_t segments = line.closed ? n : (n > 0 ? n - 1 : 0);
    for (size_t i = 0; i < segments; ++i)
      file(static_cast<int>(r), static_cast<int>(i), line.samples[i].position, line.samples[(i + 1) % n].position);
    std::vector<bool> onBridge(n, false);
    if (r < map.roads.size())
      for (const SpanData& span : map.roads[r].bridges)
        for (size_t i = 0; i < n; ++i)
          if (line.samples[i].s >= span.fromS && line.samples[i].s <= span.toS) onBridge[i] = true;
    // Added for every centreline, even one without samples or bridges, because search looks this
    // list up by road number.
    bridge_.push_back(std::move(onBridge));
  }
}

// A segment that spans several cells is listed in each of them, so a query finds it from whichever
// cell it reaches.
void RoadIndex::file(int road, int index, const Vector3& a, const Vector3& b) {
  long cx0 = static_cast<long>(std::floor(std::min(a.x, b.x) / cellSize_)) - minX_;
  long cx1 = static_cast<long>(std::floor(std::max(a.x, b.x) / cellSize_)) - minX_;
  long cz0 = static_cast<long>(std::floor(std::min(a.z, b.z) / cellSize_)) - minZ_;
  long cz1 = static_cast<long>(std::floor(std::max(a.z, b.z) / cellSize_)) - minZ_;
  for (long cx = cx0; cx <= cx1; ++cx)
    for (long cz = cz0; cz <= cz1; ++cz)
      if (cx >= 0 && cz >= 0 && cx < countX_ && cz < countZ_)
        cells_[static_cast<size_t>(cx * countZ_ + cz)].push_back({road, index});
}

// Road numbers start at 0, so the default of -1 excludes none.
RoadIndex::Nearest RoadIndex::nearest(const Vector3& p, float radius, int except) const {
  return search(p, radius, [except](int road) { return road != except; });
}

RoadIndex::Nearest RoadIndex::nearestOf(const Vector3& p, float radius, int road) const {
  return search(p, radius, [road](int r) { return r == road; });
}

// Shared scan behind nearest and nearestOf; accept decides by road number which segments are
// measured.
template <class Accept>
RoadIndex::Nearest RoadIndex::search(const Vector3& p, float radius, Accept accept) const {
  Nearest best;
  if (cells_.empty()) return best;
  // Starting from the radius means anything farther away is never taken, and the result keeps road
  // -1 if nothing qualifies.
  float bestSq = radius * radius;
  long cx0 = static_cast<long>(std::floor((p.x - radius) / cellSize_)) - minX_;
  long cx1 = static_cast<long>(std::floor((p.x + radius) / cellSize_)) - minX_;
  long cz0 = static_cast<long>(std::floor((p.z - radius) / cellSize_)) - minZ_;
  long cz1 = static_cast<long>(std::floor((p.z + radius) / cellSize_)) - minZ_;
  // Clamping to the grid leaves an empty range for a point far outside it, so the loops simply
  // don't run.
  cx0 = std::max(cx0, 0L);
  cz0 = std::max(cz0, 0L);
  cx1 = std::min(cx1, countX_ - 1);
  cz1 = std::min(cz1, countZ_ - 1);
  for (long cx = cx0; cx <= cx1; ++cx)
    for (long cz = cz0; cz <= cz1; ++cz)
      for (const Segment& seg : cells_[static_cast<size_t>(cx * countZ_ + cz)]) {
        if (!accept(seg.road)) continue;
        const Centreline& line = map_.centrelines[static_cast<size_t>(seg.road)];
        const size_t n = line.samples.size();
        const RoadSample& a = line.samples[static_cast<size_t>(seg.index)];
        const RoadSample& b = line.samples[(static_cast<size_t>(seg.index) + 1) % n];
        SegmentHit h = toSegment(p, a.position, b.position);
        // A segment met again in another cell gives the same result, so duplicates do no harm.
        if (h.distSq <= bestSq) {
          bestSq = h.distSq;
          best.road = seg.road;
          best.distance = std::sqrt(h.distSq);
          float step = Vector3::distance(a.position, b.position);
          // Counts on from the start sample instead of blending toward b.s, which on a closed
          // road's last segment would be the s of sample 0.
          best.s = a.s + step * h.t;
          best.height = Mathf::lerp(a.position.y, b.position.y, h.t);
          const auto& onBridge = bridge_[static_cast<size_t>(seg.road)];
          // Either end on a bridge is enough, so the segments leading on and off count as bridge
          // too.
          best.onBridge = onBridge[static_cast<size_t>(seg.index)] || onBridge[(static_cast<size_t>(seg.index) + 1) % n];
        }
      }
  return best;
}

float RoadIndex::clearance(const Vector3& p, float radius) const {
  float widest = 0;
  for (const RoadData& r : map_.roads) widest = std::max(widest, r.width * 0.5f);
  float best = std::numeric_limits<float>::infinity();
  // The nearest centreline is not the nearest edge where widths differ, so every road is
  // asked for its own nearest point.
  for (int r = 0; r < static_cast<int>(map_.roads.size()); ++r) {
    // A road whose edge is within radius can have its centreline farther off by its half width,
    // hence the wider search.
    Nearest n = nearestOf(p, radius + widest, r);
    if (n.road >= 0) best = std::min(best, n.distance - map_.halfWidth(r));
  }
  // The wider search can also find edges beyond the radius. With radius 5 and a widest half width
  // of 6, a road of half width 3 is found at 10.5, but its edge is 7.5 away, so the answer is
  // infinity.
  return best <= radius ? best : std::numeric_limits<float>::infinity();
}

float RoadIndex::riverClearance(const Vector3& p) const {
  float best = std::numeric_limits<float>::infinity();
  for (const RiverData& river : map_.look.rivers) best = std::min(best, riverDistance(river, p).first - river.width * 0.5f);
  return best;
}

// The nearest river is chosen by its middle line, without regard to width, unlike in
// riverClearance.
float RoadIndex::riverLevel(const Vector3& p) const {
  float best = std::numeric_limits<float>::infinity(), level = 0;
  for (const RiverData& river : map_.look.rivers) {
    auto [d, y] = riverDistance(river, p);
    if (d < best) {
      best = d;
      level = y;
    }
  }
  return level;
}

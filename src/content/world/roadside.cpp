/*
 * Helps place things beside the roads without overlaps. Footprints keeps a sparse map of occupied
 * ground, one bit per cell in chunks created on first use, and claims a turned rectangle only if
 * all the cells it samples are free. Separately, one function walks both sides of every road and
 * hands irregularly spaced spots to a callback, and another checks that a rectangle keeps its
 * distance from roads and rivers.
 */
#include "content/world/roadside.h"

#include <algorithm>
#include <cmath>

#include "content/world/road_builder.h"

namespace {
// Rounds down for negative values too, where plain division rounds toward zero. With d = 10, -1
// gives -1 and -11 gives -2, so cells on either side of the origin never share a chunk.
long long floorDiv(long long v, long long d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }
long long chunkKey(long long chunkX, long long chunkZ) { return chunkX * 1000003LL + chunkZ; }
}  // namespace

// Samples the rectangle at half-cell steps along its own turned axes, so a cell may be visited
// more than once. The small tolerance keeps rounding from dropping the far edge. The walk ends as
// soon as visit returns false.
template <class Visit>
void Footprints::cells(const Vector3& c, float yawDegrees, Vector2 h, Visit visit) const {
  const float yaw = yawDegrees * Mathf::Deg2Rad;
  const Vector3 ax{std::cos(yaw), 0, -std::sin(yaw)};  // local x in the world
  const Vector3 az{std::sin(yaw), 0, std::cos(yaw)};   // local z in the world
  const float step = cell_ * 0.5f;
  for (float u = -h.x; u <= h.x + 1e-3f; u += step)
    for (float v = -h.y; v <= h.y + 1e-3f; v += step) {
      Vector3 p = c + ax * u + az * v;
      long long cx = static_cast<long long>(std::floor(p.x / cell_));
      long long cz = static_cast<long long>(std::floor(p.z / cell_));
      if (!visit(cx, cz)) return;
    }
}

// Neighbouring samples mostly fall in the same chunk, so the last one found is remembered, even
// though the method is const. Null means nothing has been marked there.
const Footprints::Chunk* Footprints::findChunk(long long chunkX, long long chunkZ) const {
  const long long key = chunkKey(chunkX, chunkZ);
  if (last_ && key == lastKey_) return last_;
  auto it = chunks_.find(key);
  if (it == chunks_.end()) return nullptr;
  lastKey_ = key;
  last_ = &it->second;
  return last_;
}

bool Footprints::isTaken(long long cx, long long cz) const {
  const long long chunkX = floorDiv(cx, kChunkCells), chunkZ = floorDiv(cz, kChunkCells);
  const Chunk* chunk = findChunk(chunkX, chunkZ);
  if (!chunk) return false;
  // The position inside the chunk runs from 0 to kChunkCells - 1, also left of the origin: cell -1
  // is the last one of chunk -1. It selects the row by z and the bit by x.
  const long long x = cx - chunkX * kChunkCells, z = cz - chunkZ * kChunkCells;
  return ((*chunk)[static_cast<size_t>(z)] >> x) & 1u;
}

void Footprints::mark(long long cx, long long cz) {
  const long long chunkX = floorDiv(cx, kChunkCells), chunkZ = floorDiv(cz, kChunkCells);
  const long long key = chunkKey(chunkX, chunkZ);
  Chunk& chunk = chunks_.try_emplace(key, Chunk{}).first->second;
  lastKey_ = key;
  last_ = &chunk;
  const long long x = cx - chunkX * kChunkCells, z = cz - chunkZ * kChunkCells;
  chunk[static_cast<size_t>(z)] |= std::uint64_t{1} << x;
}

// All or nothing: the first occupied cell ends the test and returns false with nothing marked.
bool Footprints::take(const Vector3& centre, float yawDegrees, Vector2 halfExtents) {
  // The cells tested are kept, so a free rectangle is marked without walking it again.
  bool free = true;
  visited_.clear();
  cells(centre, yawDegrees, halfExtents, [&](long long cx, long long cz) {
    free = !isTaken(cx, cz);
    visited_.emplace_back(cx, cz);
    return free;
  });
  if (!free) return false;
  for (const auto& [cx, cz] : visited_) mark(cx, cz);
  return true;
}

void forEachRoadside(const MapData& map, float spacing, WorldRandom& rng, const std::function<void(const RoadsideSpot&)>& visit) {
  // A zero or negative spacing would keep the walk below from ever advancing.
  if (spacing <= 0.5f) spacing = 0.5f;
  for (int r = 0; r < static_cast<int>(map.centrelines.size()); ++r) {
    const Centreline& line = map.centrelines[static_cast<size_t>(r)];
    if (line.samples.size() < 2) continue;
    for (int side = -1; side <= 1; side += 2) {
      // Starts at a random point and moves on by 0.6 to 1.4 times the spacing, so 6 to 14 units
      // for a spacing of 10. The step is drawn after visit returns, so a callback using the same
      // rng also shifts the spots that follow.
      for (float s = rng.range(0.0f, spacing); s < line.length; s += spacing * rng.range(0.6f, 1.4f)) {
        RoadSample sample = sampleAt(line, s);
        RoadsideSpot spot;
        spot.road = r;
        spot.side = side;
        spot.s = s;
        spot.roadPoint = sample.position;
        spot.outward = sample.right * static_cast<float>(side);
        // Flattened and renormalised, so a road that leans sideways still gives a level direction
        // of unit length.
        spot.outward.y = 0;
        spot.outward = spot.outward.normalized();
        // Forward (+z of the piece) back toward the road.
        Vector3 in = -spot.outward;
        // Yaw is measured from +z toward +x: a road lying in the +x direction gives 90 degrees.
        spot.facingRoadYaw = std::atan2(in.x, in.z) * Mathf::Rad2Deg;
        visit(spot);
      }
    }
  }
}

bool clearOfRoads(const MapData& map, const RoadIndex& index, const Vector3& c, float yawDegrees, Vector2 h, float margin) {
  const float yaw = yawDegrees * Mathf::Deg2Rad;
  const Vector3 ax{std::cos(yaw), 0, -std::sin(yaw)};
  const Vector3 az{std::sin(yaw), 0, std::cos(yaw)};
  // The broadest pavement of any road is applied to all of them, which errs toward more room
  // beside the narrower ones.
  float pavement = 0;
  for (int r = 0; r < static_cast<int>(map.roads.size()); ++r)
    pavement = std::max(pavement, pavementOuterOffset(map, r) - map.halfWidth(r));
  const float need = pavement + margin;
  // Probes no more than 6 units apart, so no road slips between them.
  const int nu = std::max(1, static_cast<int>(std::ceil(2.0f * h.x / 6.0f)));
  // A half extent of 10 gives ceil(20 / 6) = 4 steps of 5 units. At least one step means both
  // edges are probed even for a tiny piece.
  const int nv = std::max(1, static_cast<int>(std::ceil(2.0f * h.y / 6.0f)));
  for (int i = 0; i <= nu; ++i)
    for (int k = 0; k <= nv; ++k) {
      Vector3 p = c + ax * (-h.x + 2.0f * h.x * static_cast<float>(i) / static_cast<float>(nu)) +
                  az * (-h.y + 2.0f * h.y * static_cast<float>(k) / static_cast<float>(nv));
      // Searching one unit beyond the need is enough, since a road farther off comes back as
      // infinity and passes.
      if (index.clearance(p, need + 1.0f) < need) return false;
      if (!map.look.rivers.empty() && index.riverClearance(p) < 3.0f) return false;
    }
  return true;
}

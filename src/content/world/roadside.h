#pragma once
// Laying scenery out beside the roads: spots along each side at a spacing, and a record of
// the ground already taken so pieces never overlap each other, a road or a river.
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/data/map_data.h"
#include "content/world/road_index.h"
#include "content/world/world_random.h"

class Footprints {
 public:
  explicit Footprints(float cell = 1.0f) : cell_(cell) {}
  // Takes the rectangle (centre, yaw in degrees, half extents across x and z) when every
  // part of it is free; returns whether it did.
  bool take(const Vector3& centre, float yawDegrees, Vector2 halfExtents);

 private:
  // Taken cells as bits in square chunks: a city's scenery tests millions of cells, and a bit
  // in the chunk the last cell fell in is far cheaper than a hash lookup per cell.
  static constexpr int kChunkCells = 64;
  using Chunk = std::array<std::uint64_t, kChunkCells>;  // one word per row of cells
  template <class Visit>
  void cells(const Vector3& centre, float yawDegrees, Vector2 halfExtents, Visit visit) const;
  bool isTaken(long long cx, long long cz) const;
  void mark(long long cx, long long cz);
  const Chunk* findChunk(long long chunkX, long long chunkZ) const;
  float cell_;
  std::unordered_map<long long, Chunk> chunks_;
  // The chunk of the last lookup (references into the map stay valid as it grows).
  mutable long long lastKey_ = 0;
  mutable const Chunk* last_ = nullptr;
  std::vector<std::pair<long long, long long>> visited_;  // cells of the rectangle being taken
};

struct RoadsideSpot {
  int road = 0;
  int side = 1;         // -1 left of the driving direction, +1 right
  float s = 0;          // along the road
  Vector3 roadPoint;    // on the centreline
  Vector3 outward;      // horizontal unit away from the road
  float facingRoadYaw;  // yaw (degrees) whose forward points back at the road
};

// Calls visit at spots every spacing (jittered by up to half of it) along both sides of
// every road.
void forEachRoadside(const MapData& map, float spacing, WorldRandom& rng, const std::function<void(const RoadsideSpot&)>& visit);

// Whether a rectangle at centre keeps `margin` clear of every road's pavement and of the water.
bool clearOfRoads(const MapData& map, const RoadIndex& index, const Vector3& centre, float yawDegrees,
                  Vector2 halfExtents, float margin);

#pragma once
// The ground around the roads: flat at a base level, raised into embankments where a road
// climbs, carved into a bed with banks where a river runs. Scenery stands on it and the
// ground mesh follows it.
#include <memory>

#include "content/data/map_data.h"
#include "content/world/road_builder.h"
#include "content/world/road_index.h"
#include "content/world/world_batch.h"
#include "content/world/world_materials.h"

class Terrain {
 public:
  static constexpr float BASE = -0.3f;  // below every road, so the tarmac is never buried

  Terrain(const MapData& map, const RoadIndex& index);
  float height(float x, float z) const;

  // The area the ground mesh covers: the map, every landmark and a wide margin.
  float minX() const { return minX_; }
  float minZ() const { return minZ_; }
  float maxX() const { return maxX_; }
  float maxZ() const { return maxZ_; }

 private:
  const MapData& map_;
  const RoadIndex& index_;
  float widest_ = 0;
  float minX_ = 0, minZ_ = 0, maxX_ = 0, maxZ_ = 0;
};

// The ground mesh (batched, with its collider triangles) and, for every river, a water
// surface of its own (it scrolls, so it is not batched).
struct GroundOutput {
  TriangleSoup collider;
  std::vector<std::shared_ptr<Mesh>> water;
};
void buildGround(const MapData& map, const Terrain& terrain, const WorldMaterials& materials, WorldBatch& batch,
                 GroundOutput& out);

#pragma once
// The materials of one map's world, made from its look. Most scenery is coloured by its
// vertices and shares a few materials, so a city draws in a handful of calls per cell.
#include <memory>
#include <vector>

#include "content/data/map_data.h"
#include "platform/render/material.h"

struct WorldMaterials {
  std::shared_ptr<Material> road;      // the map's tarmac with markings
  std::shared_ptr<Material> sideRoad;  // narrower streets: no centre line
  std::shared_ptr<Material> kerb;
  std::shared_ptr<Material> verge;     // pavement between kerb and barrier
  std::shared_ptr<Material> ground;
  std::shared_ptr<Material> barrier;   // barriers with the striped band
  std::shared_ptr<Material> painted;   // lit, coloured by vertices: walls, trunks, rocks
  std::shared_ptr<Material> glow;      // unlit, coloured by vertices: neon, lamps, lanterns
  std::shared_ptr<Material> glass;     // glossy, coloured by vertices
  std::shared_ptr<Material> roof;
  std::vector<std::shared_ptr<Material>> facades;  // window patterns the city's blocks use
  std::shared_ptr<Material> water;
};

// The city's materials; night maps get lit windows.
WorldMaterials makeWorldMaterials(const MapData& map);

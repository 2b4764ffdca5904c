#pragma once
// Everything of a map's world that never moves: the batched meshes, the water, and the
// triangles of the road, barrier and ground colliders and of the navigation mesh. It is
// built once per map and process and shared by every load of that map's race scene, so a
// restart neither rebuilds nor uploads it again.
#include <memory>
#include <vector>

#include "content/data/map_data.h"
#include "content/world/road_builder.h"
#include "content/world/world_batch.h"
#include "platform/navigation/nav_mesh.h"

struct StaticWorld {
  std::vector<WorldPiece> pieces;
  std::vector<std::shared_ptr<Mesh>> water;
  std::shared_ptr<Material> waterMaterial;
  TriangleSoup road;      // layer 0
  TriangleSoup barriers;  // layer 8
  TriangleSoup ground;    // layer 0
  TriangleSoup scenery;   // the buildings' blocks, layer 13
  NavMeshBuildInput navigation;
  bool night = false;

  int triangleCount() const;
};

// The world of map 0..5 from WorldData, built on first use.
std::shared_ptr<const StaticWorld> staticWorld(int mapNumber);
// A world from any map data (not cached).
std::shared_ptr<const StaticWorld> buildStaticWorld(const MapData& map);

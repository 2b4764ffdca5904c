#pragma once
// The city around the circuit: blocks of buildings in rows beside the roads (in the city's
// own manner), roadside props and the landmarks the map names. All of it is batched static
// geometry; only the buildings' blocks are gathered as solids, which the race camera keeps
// out of (the barriers keep the cars on the road).
#include "content/data/map_data.h"
#include "content/world/road_index.h"
#include "content/world/road_builder.h"
#include "content/world/roadside.h"
#include "content/world/terrain.h"
#include "content/world/world_batch.h"
#include "content/world/world_materials.h"

struct SceneryContext {
  const MapData& map;
  const RoadIndex& index;
  const Terrain& terrain;
  const WorldMaterials& materials;
  WorldBatch& batch;
  Footprints& footprints;
  WorldRandom& rng;
  TriangleSoup& solids;
};

// Landmarks first (they claim their ground), then props, then buildings fill the rest.
void buildLandmarks(SceneryContext& c);
// Ground a landmark covers (half extents along its own x and z, scaled).
Vector2 landmarkReach(const LandmarkData& mark);
void buildProps(SceneryContext& c);
void buildBuildings(SceneryContext& c);

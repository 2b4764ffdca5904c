/*
 * Runs the builders for one map in order and packs what they leave behind into a StaticWorld.
 * Roads, barriers, ground and scenery write their drawn geometry into one WorldBatch, while
 * collider and navigation triangles gather in soups of their own that are moved into the result at
 * the end. staticWorld keeps one finished world per map number and drops them all when the
 * generation of WorldData changes.
 */
#include "content/world/static_world.h"

#include <array>
#include <functional>

#include "content/data/map_loader.h"
#include "content/world/car_templates.h"
#include "content/world/road_index.h"
#include "content/world/roadside.h"
#include "content/world/scenery.h"
#include "content/world/terrain.h"
#include "content/world/world_data.h"
#include "content/world/world_materials.h"
#include "platform/device/device.h"

// Counts the drawn meshes but no collider triangles, so a headless world reports only its water.
int StaticWorld::triangleCount() const {
  int n = 0;
  for (const WorldPiece& p : pieces) n += p.mesh->triangleCount();
  for (const auto& w : water) n += w->triangleCount();
  return n;
}

std::shared_ptr<const StaticWorld> buildStaticWorld(const MapData& map) {
  auto world = std::make_shared<StaticWorld>();
  world->night = map.look.night;
  const RoadIndex index(map);
  const Terrain terrain(map, index);
  const WorldMaterials materials = makeWorldMaterials(map);
  // Headless runs never draw: of the world they keep only what cars drive on and hit.
  WorldBatch batch = Device::isHeadless() ? WorldBatch::undrawn() : WorldBatch();

  RoadSurfaces surfaces;
  buildRoads(map, index, materials, batch, surfaces);
  buildBarriers(map, materials, batch, surfaces);
  GroundOutput ground;
  buildGround(map, terrain, materials, batch, ground);

  // Scenery from a seed of the city's own, so a map looks the same on every load.
  WorldRandom rng(std::hash<std::string>{}(map.name) & 0xffffffffu);
  Footprints footprints;
  SceneryContext scenery{map, index, terrain, materials, batch, footprints, rng, world->scenery};
  // The three steps share one generator and one Footprints, so reordering them can change the
  // layout as well as which piece gets the ground.
  buildLandmarks(scenery);
  buildProps(scenery);
  buildBuildings(scenery);

  // Has to follow the last builder, because finish empties the batch.
  world->pieces = batch.finish();
  world->water = std::move(ground.water);
  world->waterMaterial = materials.water;
  world->road = std::move(surfaces.road);
  world->barriers = std::move(surfaces.barriers);
  world->ground = std::move(ground.collider);

  NavMeshBuildInput& nav = world->navigation;
  // Laid at the height of the cars' roots, which the agents carry (car_templates.h).
  nav.vertices = std::move(surfaces.navigation.vertices);
  for (Vector3& v : nav.vertices) v.y += CAR_PIVOT_HEIGHT;
  nav.indices = std::move(surfaces.navigation.indices);
  nav.settings.agentRadius = map.navMesh.agentRadius;
  nav.settings.agentHeight = map.navMesh.agentHeight;
  nav.settings.agentClimb = map.navMesh.agentMaxClimb;
  nav.settings.agentSlope = map.navMesh.agentMaxSlopeDegrees;
  nav.settings.cellSize = map.navMesh.cellSize;
  return world;
}

std::shared_ptr<const StaticWorld> staticWorld(int mapNumber) {
  // The same fallback as in WorldData::map, so the slot and the data it is built from agree on the
  // number.
  if (mapNumber < 0 || mapNumber >= GameData::MAP_COUNT) mapNumber = 0;
  static std::array<std::shared_ptr<const StaticWorld>, GameData::MAP_COUNT> cache;
  static int builtFrom = WorldData::generation();
  // Worlds built from the former data are let go here; a scene still holding one keeps it alive
  // through its own pointer.
  if (builtFrom != WorldData::generation()) {
    for (auto& w : cache) w.reset();
    builtFrom = WorldData::generation();
  }
  auto& slot = cache[static_cast<size_t>(mapNumber)];
  if (!slot) slot = buildStaticWorld(WorldData::map(mapNumber));
  return slot;
}

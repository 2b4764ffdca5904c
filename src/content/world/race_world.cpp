/*
 * Puts a race scene together from map data in one fixed sequence, with early results handed to
 * later steps. Both entry points register the car templates, obtain the static world and pass it
 * to one shared assembly routine. That routine sets the look and static geometry first, then the
 * map objects, then the Game, and last the camera, sound and display objects whose builders take
 * the Game as an argument. Pointers gathered on the way go into the Game's own fields, the
 * returned RaceWorld, or both.
 */
#include "content/world/race_world.h"

#include <memory>

#include "content/data/map_data.h"
#include "content/world/car_paints.h"
#include "content/world/car_templates.h"
#include "content/world/race_display.h"
#include "content/world/race_objects.h"
#include "content/world/race_presentation.h"
#include "content/world/static_world.h"
#include "content/world/world_data.h"
#include "content/world/world_textures.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "race/game.h"
#include "race/map.h"
#include "race/drive_watcher.h"
#include "vehicles/set_scroll_speed.h"
#include "vehicles/vehicle_layers.h"

namespace {

constexpr int BARRIER_COLLIDER_LAYER = 8;

// Textures are fetched only when the map calls for them: with no cloud cover or no skyline name,
// the matching texture setting keeps its earlier value.
void applyLook(Scene& scene, const MapLook& look) {
  RenderSettings& rs = RenderSettings::of(scene);
  rs.skyTopColor = look.sky.top;
  rs.skyHorizonColor = look.sky.horizon;
  rs.cloudCover = look.sky.cloudCover;
  rs.cloudColor = look.sky.cloudColor;
  if (look.sky.cloudCover > 0) rs.cloudTexture = WorldTextures::art("clouds");
  if (!look.sky.skyline.empty()) rs.skylineTexture = WorldTextures::art(look.sky.skyline);
  rs.skylineDegrees = look.sky.skylineDegrees;
  rs.skylineHaze = look.sky.skylineHaze;
  rs.sunDiscDegrees = look.sky.sunDiscDegrees;
  rs.sunDiscColor = look.sky.sunDiscColor;
  // Takes the same colour as the fog below, so distant ground and fog blend into each other.
  rs.groundColor = look.fog.color;
  rs.sunDirection = look.light.sunDirection;
  rs.sunColor = look.light.sunColor;
  rs.sunIntensity = 1.0f;
  rs.ambientLight = look.light.ambient;
  rs.fog = true;
  rs.fogMode = RenderSettings::FogMode::Linear;
  rs.fogColor = look.fog.color;
  rs.fogStartDistance = look.fog.start;
  rs.fogEndDistance = look.fog.end;
}

void addCollider(Scene& scene, const char* name, const TriangleSoup& soup, int layer) {
  // An empty soup gets no object at all, rather than a collider without triangles.
  if (soup.indices.empty()) return;
  GameObject& o = scene.createObject(name);
  o.setLayer(layer);
  o.addComponent<MeshCollider>(soup.vertices, soup.indices);
}

void addStaticWorld(Scene& scene, const StaticWorld& world) {
  GameObject& root = scene.createObject("World");
  addStaticRenderers(scene, &root.transform(), world.pieces);
  for (size_t i = 0; i < world.water.size(); ++i) {
    GameObject& river = scene.createObject("River_" + std::to_string(i), &root.transform());
    river.addComponent<MeshRenderer>(world.water[i], world.waterMaterial).isStatic = true;
    SetScrollSpeed& scroll = river.addComponent<SetScrollSpeed>();
    scroll.speed = 0.04f;
  }
  addCollider(scene, "RoadCollider", world.road, 0);
  addCollider(scene, "GroundCollider", world.ground, 0);
  addCollider(scene, "Barriers", world.barriers, BARRIER_COLLIDER_LAYER);
  addCollider(scene, "Scenery", world.scenery, VehicleLayers::SCENERY);
  scene.system<NavigationWorld>().build(world.navigation);
}

RaceWorld assemble(Scene& scene, const MapData& data, const StaticWorld& world) {
  RaceWorld out;
  applyLook(scene, data.look);
  addStaticWorld(scene, world);

  out.map = &buildMapObjects(scene, data);
  out.pathChangers = buildPathChangers(scene, data);
  out.items = buildItems(scene, data);
  Path& cameraPath = buildCameraPath(scene, data);

  GameObject& manager = scene.createObject(Game::OBJECT_NAME);
  // The Game must exist before the presentation and the display, since both builders take it by
  // reference. Its map, camera and sound fields are assigned only after buildPresentation returns,
  // so that builder can't rely on them.
  Game& game = manager.addComponent<Game>();
  out.gameManager = &manager;
  out.game = &game;

  RacePresentation view = buildPresentation(scene, data, game, cameraPath);
  out.mainCamera = view.mainCamera;
  game.maincam = view.mainCamera;
  game.camera_cube = view.cameraCube;
  game.leftTrail = view.leftTrail;
  game.rightTrail = view.rightTrail;
  game.soundManager = view.sounds;
  game.backgroundMusic = view.music;
  game.map = out.map;
  game.colorMaterial = CarPaints::of(scene).all();

  // Comes after the assignments above, so the display builder receives a Game whose cameras,
  // trails, sounds, map and paints are already set.
  out.display = buildRaceDisplay(scene, data, game);
  // After the camera's object, so the watcher sees the camera where the frame draws it.
  scene.createObject("DriveWatcher").addComponent<DriveWatcher>();
  return out;
}

}  // namespace

RaceWorld buildRaceWorld(Scene& scene, int mapNumber) {
  // The race spawns its cars from the templates as it starts.
  registerCarTemplates();
  // Held here until assemble returns, because assemble works on a plain reference and takes no
  // ownership.
  std::shared_ptr<const StaticWorld> world = staticWorld(mapNumber);
  Debug::log("static world of map " + std::to_string(mapNumber) + " ready");  // a load stage, for the log's timestamps
  return assemble(scene, WorldData::map(mapNumber), *world);
}

RaceWorld buildRaceWorld(Scene& scene, const MapData& map) {
  registerCarTemplates();
  std::shared_ptr<const StaticWorld> world = buildStaticWorld(map);
  return assemble(scene, map, *world);
}

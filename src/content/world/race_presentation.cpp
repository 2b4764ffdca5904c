/*
 * Sets up what the player sees and hears in a race: the chase camera with its effects, a finishing
 * camera, smoke trails, drifting air and the sounds. buildPresentation creates them and returns
 * pointers to those the race has to control later; the scene owns the objects. The game and the
 * camera path are stored by pointer in the chase camera, so both must outlive it. The order
 * matters in places: the finishing camera copies the main camera's far plane, and the drifting air
 * needs the chase controller.
 */
#include "content/world/race_presentation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/world/draw_distance_fog.h"
#include "content/world/sound_clips.h"
#include "content/world/world_textures.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/particle_system.h"
#include "race/game.h"
#include "race/path.h"
#include "vehicles/camera_controller.h"
#include "vehicles/effect_controller.h"
#include "vehicles/sound_manager.h"

namespace {

// The race camera sits this far behind the car (units).
constexpr float CHASE_DISTANCE = 6.5f;

// The name is both the object's name and the key for its clip, so renaming a source also changes
// which sound is looked up.
AudioSource& source(Scene& scene, const std::string& name, Transform* parent, bool loop) {
  AudioSource& s = scene.createObject(name, parent).addComponent<AudioSource>();
  s.setClip(soundClip(name));
  s.setLoop(loop);
  return s;
}

// Tyre smoke left behind where the brakes bite: world-space puffs that stay where they fell.
GameObject& trail(Scene& scene, const std::string& name) {
  GameObject& o = scene.createObject(name);
  o.setLayer(9);
  ParticleSystem& p = o.addComponent<ParticleSystem>();
  p.loop = true;
  p.playOnAwake = true;
  p.worldSpace = true;
  // At 30 puffs a second living 1.4 seconds, about 42 are alive at once, well within the limit of
  // 80. Raise the limit if rate or lifetime grows much.
  p.emissionRate = 30;
  p.startLifetime = 1.4f;
  p.startSpeed = 0.4f;
  p.startSize = 0.7f;
  // A puff grows from 0.7 to 2.1 while its alpha fades from 0.45 to nothing, so it thins out
  // instead of vanishing suddenly.
  p.endSizeFactor = 3.0f;
  p.startColor = {0.8f, 0.8f, 0.8f, 0.45f};
  p.endColor = {0.85f, 0.85f, 0.85f, 0};
  p.shape = ParticleSystem::Shape::Sphere;
  p.shapeRadius = 0.2f;
  p.blendMode = ParticleSystem::BlendMode::Alpha;
  p.texture = WorldTextures::art("particleSmoke");
  p.maxParticles = 80;
  // Made inactive, so a trail gives no smoke until its object is switched on.
  o.setActive(false);
  return o;
}

// Air that travels with the player's car: dust over the desert, mist over the river town,
// leaves on the boulevards, drifting sparks of light in the neon night.
void ambientAir(Scene& scene, const MapData& data, CameraController& chase) {
  struct Air {
    const char* city;
    const char* picture;
    Color color;
    float size, lifetime, speed, rate, gravity;
  };
  static const Air kinds[] = {
      {"nevada", "particleSmoke", {0.85f, 0.68f, 0.48f, 0.25f}, 2.5f, 4.0f, 1.5f, 12, 0.0f},
      {"china", "particleSmoke", {0.92f, 0.95f, 0.95f, 0.18f}, 6.0f, 6.0f, 0.5f, 6, 0.0f},
      {"paris", "particleSparkle", {0.9f, 0.6f, 0.25f, 0.8f}, 0.35f, 5.0f, 0.6f, 10, 0.05f},
      {"tokyo", "particleGlow", {0.7f, 0.4f, 1.0f, 0.5f}, 0.3f, 4.0f, 0.4f, 14, -0.02f},
  };
  // A map whose name isn't in the table gets no drifting air at all; the practice circuit, named
  // "practice", is one.
  const Air* air = nullptr;
  for (const Air& a : kinds)
    if (data.name == a.city) air = &a;
  if (!air) return;
  GameObject& o = scene.createObject("AmbientAir");
  o.setLayer(9);
  // Without grid points the cloud starts above the world's origin instead of the first grid place.
  Vector3 start = data.spawnPointsList.empty() ? Vector3{} : data.spawnPointsList.front().position;
  o.transform().setPosition(start + Vector3{0, 4, 0});
  o.addComponent<EffectController>().cameraController = &chase;
  ParticleSystem& p = o.addComponent<ParticleSystem>();
  p.loop = true;
  p.playOnAwake = true;
  p.worldSpace = true;
  p.shape = ParticleSystem::Shape::Sphere;
  p.shapeRadius = 30;
  // Rate times lifetime is the number alive: 48, 36, 50 and 56 for the four rows, all below the
  // limit of 120.
  p.emissionRate = air->rate;
  p.startLifetime = air->lifetime;
  p.startSpeed = air->speed;
  p.startSize = air->size;
  p.startColor = air->color;
  // Keeps the same colour and drops only the alpha, so particles fade without changing hue.
  p.endColor = {air->color.r, air->color.g, air->color.b, 0};
  p.gravityModifier = air->gravity;
  // Blending follows the map's night flag, not the city: added light shows up in the dark, while
  // by day the specks cover what is behind them.
  p.blendMode = data.look.night ? ParticleSystem::BlendMode::Additive : ParticleSystem::BlendMode::Alpha;
  p.texture = WorldTextures::art(air->picture);
  p.maxParticles = 120;
}

}  // namespace

RacePresentation buildPresentation(Scene& scene, const MapData& data, Game& game, Path& cameraPath) {
  RacePresentation out;

  GameObject& camObject = scene.createObject("Main Camera");
  if (!data.cameraPath.points.empty()) camObject.transform().setPosition(data.cameraPath.points.front());
  Camera& camera = camObject.addComponent<Camera>();
  camera.isMain = true;
  camera.fieldOfView = 60;
  camera.nearClipPlane = 0.3f;
  // The far plane stays at least 200 units beyond the end of the fog, so scenery is fully fogged
  // before it is cut off. A fog end of 900 gives 1100, and one of 500 gives the minimum of 1000.
  camera.farClipPlane = std::max(1000.0f, data.look.fog.end + 200.0f);
  CameraController& chase = camObject.addComponent<CameraController>();
  chase.game = &game;
  chase.path = &cameraPath;
  chase.speed = data.cameraPath.speed;
  chase.distance = CHASE_DISTANCE;
  GlowEffect& glow = camObject.addComponent<GlowEffect>();
  // The lower threshold at night lets dimmer lights glow too; by day only the brightest parts do.
  glow.threshold = data.look.night ? 0.55f : 0.8f;
  // The blur is added but switched off, so it can be enabled later without adding a component
  // during the race.
  camObject.addComponent<MotionBlurEffect>().setEnabled(false);
  camObject.addComponent<DrawDistanceFog>(data.look.fog.start, data.look.fog.end).apply();
  out.mainCamera = &camera;

  // The finishing view: the race controller moves this to the winner and hangs it on the car.
  GameObject& cube = scene.createObject("CameraCube");
  GameObject& finish = scene.createObject("FinishCamera", &cube.transform());
  finish.transform().setLocalPosition({-4.0f, 1.8f, 6.0f});
  // The cube hasn't been moved yet, so this aim is relative to it. The view then keeps its angle
  // when the cube is placed on a car.
  finish.transform().lookAt(Vector3{0, 0.7f, 0});
  Camera& finishCamera = finish.addComponent<Camera>();
  finishCamera.depth = 1;
  finishCamera.fieldOfView = 50;
  finishCamera.farClipPlane = camera.farClipPlane;
  // Switching off the cube also keeps the camera under it from drawing until the finish.
  cube.setActive(false);
  out.cameraCube = &cube;

  ambientAir(scene, data, chase);
  out.leftTrail = &trail(scene, "leftTrail");
  out.rightTrail = &trail(scene, "rightTrail");

  GameObject& soundObject = scene.createObject("SoundManager");
  SoundManager& sounds = soundObject.addComponent<SoundManager>();
  // Only the engine and the music loop; the other sounds play through once. The music stands at
  // the scene's root, while the rest hang under SoundManager.
  sounds.brake = &source(scene, "brake", &soundObject.transform(), false);
  sounds.countDown = &source(scene, "countDown", &soundObject.transform(), false);
  sounds.engine = &source(scene, "engine", &soundObject.transform(), true);
  sounds.getItem = &source(scene, "getItem", &soundObject.transform(), false);
  out.sounds = &sounds;
  out.music = &source(scene, "raceMusic", nullptr, true);
  return out;
}

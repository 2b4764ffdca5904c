/*
 * Builds the particle systems and flame meshes that hang on a car as children of its transform.
 * The nitro flame and side sparks loop, but are handed back inactive for other code to switch on.
 * Impact sparks and tyre smoke stay active with an emission rate of zero, so they show nothing
 * until they are given bursts or a rate. The pickup flash is a set of one-shot bursts with a
 * controller on their parent.
 */
#include "content/world/car_effects.h"

#include <memory>

#include "content/world/car_body.h"
#include "content/world/mesh_writer.h"
#include "content/world/world_textures.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "vehicles/car_layout.h"
#include "vehicles/light_blast_controller.h"

namespace {

// Two nested cones pointing back along -z from the origin.
std::shared_ptr<Mesh> flameMesh() {
  // Built on the first call and then shared by every flame cone of every car.
  static std::shared_ptr<Mesh> mesh = [] {
    MeshData d;
    MeshWriter w(d);
    w.setColor({0.35f, 0.55f, 1.0f, 0.9f});
    // The cones are made standing along +y; a quarter turn about x lays them along -z.
    w.setTransform(Matrix4x4::TRS({0, 0, 0}, Quaternion::euler(-90, 0, 0), {1, 1, 1}));
    w.cone({0, 0, 0}, 0.16f, 1.1f, 8);
    w.setColor({1.0f, 0.6f, 0.2f, 0.9f});
    w.cone({0, 0, 0}, 0.1f, 0.6f, 8);
    return std::make_shared<Mesh>(std::move(d));
  }();
  return mesh;
}

ParticleSystem& particles(Scene& scene, Transform& parent, const char* name, const Vector3& at) {
  GameObject& o = scene.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o.addComponent<ParticleSystem>();
}

}  // namespace

GameObject& addNitroFlame(Scene& scene, Transform& car, const CarTemplateData& data, const Vector3& offset) {
  GameObject& nitro = scene.createObject(CarLayout::NITRO, &car);
  nitro.transform().setLocalPosition(data.nitro + offset);
  // Emitters fire along their forward axis: turn the flame to face backwards.
  nitro.transform().setLocalRotation(Quaternion::euler(0, 180, 0));
  for (float x : {-0.35f, 0.35f}) {
    GameObject& cone = scene.createObject("flame", &nitro.transform());
    cone.transform().setLocalPosition({x, 0, 0});
    // The parent is already turned half round for its emitter, and the mesh points along -z, so a
    // second half turn brings the cones back to the car's rear.
    cone.transform().setLocalRotation(Quaternion::euler(0, 180, 0));
    cone.addComponent<MeshRenderer>(flameMesh(), carMaterials().flame);
  }
  ParticleSystem& p = nitro.addComponent<ParticleSystem>();
  p.loop = true;
  p.playOnAwake = true;
  p.emissionRate = 60;
  p.startLifetime = 0.25f;
  p.startSpeed = 9;
  p.startSize = 0.45f;
  p.endSizeFactor = 0.2f;
  p.coneAngle = 8;
  p.shapeRadius = 0.15f;
  p.startColor = {0.5f, 0.7f, 1.0f, 0.9f};
  p.endColor = {1.0f, 0.4f, 0.1f, 0};
  p.texture = WorldTextures::art("particleGlow");
  p.maxParticles = 60;
  nitro.setActive(false);
  return nitro;
}

// Only the sign of side counts: above zero the emitter yaws 120 degrees, 30 past straight out to
// the right, and zero or less mirrors it to the left.
GameObject& addSparks(Scene& scene, Transform& car, const char* name, const Vector3& at, float side) {
  GameObject& o = scene.createObject(name, &car);
  o.transform().setLocalPosition(at);
  // Out of the side and back, where a scrape throws them.
  o.transform().setLocalRotation(Quaternion::euler(-20, side > 0 ? 120.0f : -120.0f, 0));
  ParticleSystem& p = o.addComponent<ParticleSystem>();
  p.loop = true;
  p.playOnAwake = true;
  p.emissionRate = 90;
  p.startLifetime = 0.35f;
  p.startSpeed = 7;
  p.startSize = 0.18f;
  p.coneAngle = 35;
  p.gravityModifier = 1.0f;
  p.startColor = {1.0f, 0.85f, 0.4f, 1};
  p.endColor = {1.0f, 0.35f, 0.05f, 0};
  p.texture = WorldTextures::art("particleSpark");
  p.maxParticles = 80;
  o.setActive(false);
  return o;
}

ParticleSystem& addImpactSparks(Scene& scene, Transform& car) {
  // Placed at each contact as it happens; the sparks fly in the world, not with the car.
  ParticleSystem& p = particles(scene, car, "ImpactSparks", Vector3::zero());
  p.loop = true;
  p.playOnAwake = true;
  // Nothing flows by itself: CarContactEffects moves the emitter to the contact and calls emit for
  // each burst.
  p.emissionRate = 0;
  p.shape = ParticleSystem::Shape::Sphere;
  p.shapeRadius = 0.1f;
  p.startLifetime = 0.4f;
  p.startSpeed = 6;
  p.startSize = 0.16f;
  p.endSizeFactor = 0.4f;
  p.gravityModifier = 1.2f;
  p.startColor = {1.0f, 0.9f, 0.5f, 1};
  p.endColor = {1.0f, 0.3f, 0.05f, 0};
  p.texture = WorldTextures::art("particleSpark");
  // Room for three bursts of 24; a scrape can start about five within one 0.4 s lifetime, so the
  // cap bounds it.
  p.maxParticles = 72;
  return p;
}

ParticleSystem& addTyreSmoke(Scene& scene, Transform& car, const Vector3& wheel) {
  ParticleSystem& p = particles(scene, car, "TyreSmoke", wheel);
  // Up and back out of the tyre's contact patch, drifting and spreading as it thins.
  p.transform().setLocalRotation(Quaternion::euler(-60, 180, 0));
  p.loop = true;
  p.playOnAwake = true;
  // CarContactEffects sets this rate as the car moves, to 40 while smoking and back to zero.
  p.emissionRate = 0;
  p.coneAngle = 35;
  p.shapeRadius = 0.2f;
  p.startLifetime = 1.1f;
  p.startSpeed = 1.2f;
  p.startSize = 0.7f;
  p.endSizeFactor = 3.5f;
  p.startColor = {0.85f, 0.85f, 0.85f, 0.45f};
  p.endColor = {0.8f, 0.8f, 0.8f, 0};
  p.blendMode = ParticleSystem::BlendMode::Alpha;
  p.texture = WorldTextures::art("particleSmoke");
  // At 40 a second living 1.1 s about 44 puffs are alive, so a higher rate or longer life needs a
  // higher cap.
  p.maxParticles = 50;
  return p;
}

GameObject& addPickupFlash(Scene& scene, Transform& car, const CarTemplateData& data, const Vector3& offset) {
  GameObject& blast = scene.createObject(CarLayout::LIGHT_BLAST, &car);
  blast.transform().setLocalPosition(Vector3{0, data.body.height * 0.6f, 0} + offset);
  struct Part {
    const char* name;
    const char* picture;
    float lifetime, speed, size, grow;
    int burst;
    Color start, end;
    ParticleSystem::Shape shape;
  };
  // Parts with a burst of 1 and no speed are one picture growing where it stands; the sparkles are
  // 24 small ones thrown out that shrink to half.
  const Part parts[] = {
      {CarLayout::HOLY_BLAST, "particleBlast", 0.6f, 0.0f, 3.0f, 2.0f, 1, {1, 0.95f, 0.7f, 0.9f}, {1, 0.8f, 0.4f, 0},
       ParticleSystem::Shape::Sphere},
      {CarLayout::GLOW, "particleGlow", 0.5f, 0.0f, 4.0f, 1.5f, 1, {0.6f, 0.8f, 1, 0.8f}, {0.4f, 0.6f, 1, 0},
       ParticleSystem::Shape::Sphere},
      {CarLayout::RAY, "particleRay", 0.5f, 0.5f, 3.0f, 1.5f, 6, {1, 1, 0.8f, 0.8f}, {1, 0.9f, 0.5f, 0},
       ParticleSystem::Shape::Sphere},
      {CarLayout::SPARKLES, "particleSparkle", 0.7f, 4.0f, 0.4f, 0.5f, 24, {1, 1, 0.9f, 1}, {1, 0.8f, 0.3f, 0},
       ParticleSystem::Shape::Sphere},
      {CarLayout::RING, "particleRing", 0.5f, 0.0f, 1.0f, 5.0f, 1, {0.7f, 0.9f, 1, 0.9f}, {0.5f, 0.7f, 1, 0},
       ParticleSystem::Shape::Sphere},
  };
  for (const Part& part : parts) {
    ParticleSystem& p = particles(scene, blast.transform(), part.name, Vector3::zero());
    p.loop = false;
    p.playOnAwake = false;
    p.duration = 0.8f;
    p.emissionRate = 0;
    p.bursts = {{0.0f, part.burst}};
    p.startLifetime = part.lifetime;
    p.startSpeed = part.speed;
    p.startSize = part.size;
    p.endSizeFactor = part.grow;
    p.startColor = part.start;
    p.endColor = part.end;
    p.shape = part.shape;
    p.shapeRadius = 0.2f;
    // Kept in the car's space, so the flash travels with a moving car instead of being left behind
    // on the road.
    p.worldSpace = false;
    p.texture = WorldTextures::art(part.picture);
    p.maxParticles = 40;
  }
  // Added last, when the five named children are already in place under it.
  blast.addComponent<LightBlastController>();
  return blast;
}

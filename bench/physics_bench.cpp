// One physics step of a race: the player's car on four wheels, five opponents moved as
// kinematic bodies and a 4 km road of 50 000 triangles. Budget: 0.1 ms a step (about 20 us
// on the shared development machine).
// The road's scene and collider made ready, its tree built (budget 100 ms; about 68 ms on the
// shared machine) or read back from the disk cache (budget 40 ms; about 21 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/bvh_cache.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

constexpr float kRing = 637.0f;  // a 4 km loop
constexpr float kWidth = 24.0f;
constexpr int kSegments = 5000;
constexpr int kStrips = 5;        // across the road: 5000 × 5 × 2 = 50 000 triangles

void buildRoad(Scene& scene) {
  std::vector<Vector3> verts;
  std::vector<std::uint32_t> idx;
  for (int i = 0; i < kSegments; ++i) {
    float a = 2.0f * Mathf::PI * i / kSegments;
    Vector3 dir(std::cos(a), 0, std::sin(a));
    for (int s = 0; s <= kStrips; ++s) verts.push_back(dir * (kRing - kWidth / 2 + kWidth * s / kStrips));
  }
  auto at = [](int seg, int s) { return static_cast<std::uint32_t>((seg % kSegments) * (kStrips + 1) + s); };
  for (int i = 0; i < kSegments; ++i)
    for (int s = 0; s < kStrips; ++s)
      idx.insert(idx.end(), {at(i, s), at(i + 1, s), at(i, s + 1), at(i, s + 1), at(i + 1, s), at(i + 1, s + 1)});
  scene.createObject("Road").addComponent<MeshCollider>(std::move(verts), std::move(idx));
}

GameObject& carBody(Scene& scene, const char* name, const Vector3& at) {
  GameObject& car = scene.createObject(name);
  car.transform().setPosition(at);
  car.addComponent<BoxCollider>(Vector3(0, 0.8f, 0), Vector3(1.8f, 0.8f, 4.2f));
  return car;
}

void PhysicsStepOfARace(benchmark::State& state) {
  Engine::instance().reset();
  Engine::instance().loadSceneNow("Bench", nullptr);
  Scene& scene = Engine::instance().scene();
  buildRoad(scene);
  const Vector3 start(kRing, 0.3f, 0);
  GameObject& player = carBody(scene, "Player", start);
  auto& rb = player.addComponent<Rigidbody>();
  rb.setMass(1500);
  rb.setCenterOfMass(Vector3(0, 0.3f, 0));
  std::vector<WheelCollider*> wheels;
  for (auto [x, z] : {std::pair{-0.8f, 1.35f}, {0.8f, 1.35f}, {-0.8f, -1.35f}, {0.8f, -1.35f}}) {
    GameObject& w = scene.createObject("Wheel", &player.transform());
    w.transform().setLocalPosition(Vector3(x, 0.5f, z));
    wheels.push_back(&w.addComponent<WheelCollider>());
  }
  wheels[2]->setMotorTorque(600);
  wheels[3]->setMotorTorque(600);
  std::vector<GameObject*> opponents;
  for (int i = 0; i < 5; ++i) {
    GameObject& o = carBody(scene, "Enemy", Vector3(kRing - 6, 0.3f, 8.0f * (i + 1)));
    o.addComponent<Rigidbody>().setKinematic(true);
    opponents.push_back(&o);
  }
  PhysicsWorld& world = scene.system<PhysicsWorld>();
  for (int i = 0; i < 50; ++i) world.fixedUpdate(0.02f);

  long step = 0;
  for (auto _ : state) {
    // Opponents drive round the loop at 60 units/s; the player starts over now and then.
    float a = (60.0f * 0.02f * static_cast<float>(step)) / kRing;
    for (int i = 0; i < 5; ++i) {
      float ai = a + 8.0f * (i + 1) / kRing;
      opponents[static_cast<size_t>(i)]->transform().setPosition(Vector3((kRing - 6) * std::cos(ai), 0.3f, (kRing - 6) * std::sin(ai)));
      opponents[static_cast<size_t>(i)]->transform().setRotation(Quaternion::euler(0, -ai * Mathf::Rad2Deg, 0));
    }
    if (++step % 250 == 0) {
      player.transform().setPosition(start);
      player.transform().setRotation(Quaternion::identity());
      rb.setVelocity(Vector3::zero());
    }
    world.fixedUpdate(0.02f);
  }
  benchmark::DoNotOptimize(player.transform().position());
  Engine::instance().reset();
}
BENCHMARK(PhysicsStepOfARace)->Unit(benchmark::kMicrosecond);

// Arg 0: nothing cached, the tree is built; 1: the tree is read from the cache folder.
void RoadColliderReady(benchmark::State& state) {
  const bool fromDisk = state.range(0) == 1;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "circuitsix-bench-trees";
  std::filesystem::remove_all(folder);
  Physics::setCacheDirectory(fromDisk ? folder.string() : "");
  auto ready = [] {
    BvhCache::clear();
    Engine::instance().loadSceneNow("Bench", nullptr);
    buildRoad(Engine::instance().scene());
    Engine::instance().scene().system<PhysicsWorld>().refresh();
  };
  Engine::instance().reset();
  ready();  // writes the file for the disk case
  for (auto _ : state) ready();
  Physics::setCacheDirectory("");
  BvhCache::clear();
  std::filesystem::remove_all(folder);
  Engine::instance().reset();
}
BENCHMARK(RoadColliderReady)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

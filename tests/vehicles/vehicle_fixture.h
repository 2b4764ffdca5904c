/*
 * Gives each vehicle test a clean engine and a small world to drive in. SetUp resets the engine,
 * opens the store, loads the profiles and then an empty scene; the make functions fill that scene
 * and hand back references to objects it owns, which are good until the next reset. A test then
 * changes `input` or calls a component, advances time with frames() or simulate(), and reads the
 * result from the components. Nothing moves between those calls, so values read after one stay put
 * until the next.
 */
#pragma once
// A flat ground, one car built the way car_layout.h asks, a main camera and the race sounds,
// with loaded first-run profiles in a fresh data directory and the race RUNNING. Frames are
// 1/50 s, so one frame is one physics step.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_label.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "race/game.h"
#include "race/game_data.h"
#include "support/temp_folder.h"
#include "vehicles/car_data.h"
#include "vehicles/car_layout.h"
#include "vehicles/light_blast_controller.h"
#include "vehicles/player_car_controller.h"
#include "vehicles/sound_manager.h"

class VehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
    Debug::setEcho(false);
    // Engine state is shared by the whole process, so it is cleared before the test as well as
    // after it, and everything below builds on the cleared engine.
    Engine::instance().resetAll();
    // A fixed seed makes random choices, such as a start phase, the same on each run.
    Random::seed(7);
    ASSERT_TRUE(PlayerPrefs::open(dir.string()));
    // Comes after the store is open and before any use of settings() or user(), which dereference
    // the profile pointers without a check.
    ProfileManager::init();
    Game::gameState = GAME_STATE::RUNNING;
    Engine::instance().loadSceneNow("VehicleTest", nullptr);
  }
  void TearDown() override {
    Engine::instance().resetAll();
  }

  static Scene& scene() { return Engine::instance().scene(); }
  static Settings& settings() { return *ProfileManager::setttings; }
  static UserProfile& user() { return *ProfileManager::userProfile; }

  // Frames of 0.02 s; each begins with `input` (tilt and keys a backend would report).
  void frames(int n, float dt = 0.02f) {
    // The hook reads `input` anew for each frame. A value set by a test holds for all later frames
    // until the test changes it, so a stick pushed over stays there.
    const FrameHooks hooks = gameFrameHooks([this] { return input; });
    for (int i = 0; i < n; ++i) runFrame(hooks, dt);
  }
  // Adding 0.5 rounds to the nearest frame. Without it a quotient just under a whole number, such
  // as 29.999 for 0.6 s, would be cut to 29 frames instead of 30.
  void simulate(float seconds) { frames(static_cast<int>(seconds / 0.02f + 0.5f)); }

  // A static slab whose top is y = 0, 6 km across: room for 30 s at 100 units/s.
  GameObject& makeGround() {
    GameObject& ground = scene().createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>(Vector3::zero(), Vector3(6000, 1, 6000));
    return ground;
  }

  // A 1500 kg car standing at position, facing +z, built like a car template.
  GameObject& makeCarObject(const Vector3& position, const std::string& name = "Car") {
    GameObject& car = scene().createObject(name);
    car.transform().setPosition(position);
    Rigidbody& body = car.addComponent<Rigidbody>();
    body.setMass(1500);
    // The box spans y 0.3 to 1.2, so its underside clears the ground and the wheels carry the car.
    car.addComponent<BoxCollider>(Vector3(0, 0.75f, 0), Vector3(1.8f, 0.9f, 4.2f));
    // The children are tied to the car by their CarLayout names and parent alone; no pointer to
    // them is handed to CarData here.
    auto child = [&](const char* childName, Transform& parent, const Vector3& local) -> GameObject& {
      GameObject& c = scene().createObject(childName, &parent);
      c.transform().setLocalPosition(local);
      return c;
    };
    const struct { const char* collider; const char* visible; Vector3 at; } wheels[] = {
        {CarLayout::WHEEL_FL, CarLayout::WHEEL_FL_TRANS, {-0.8f, 0.5f, 1.3f}},
        {CarLayout::WHEEL_FR, CarLayout::WHEEL_FR_TRANS, {0.8f, 0.5f, 1.3f}},
        {CarLayout::WHEEL_RL, CarLayout::WHEEL_RL_TRANS, {-0.8f, 0.5f, -1.3f}},
        {CarLayout::WHEEL_RR, CarLayout::WHEEL_RR_TRANS, {0.8f, 0.5f, -1.3f}},
    };
    for (const auto& w : wheels) {
      child(w.collider, car.transform(), w.at).addComponent<WheelCollider>();
      // The visible wheel hangs 0.2 below its collider's centre, at y 0.3.
      child(w.visible, car.transform(), w.at - Vector3(0, 0.2f, 0));
    }
    child(CarLayout::NITRO, car.transform(), {0, 0.5f, -2.2f}).setActive(false);
    child(CarLayout::SPARK_LEFT, car.transform(), {-0.9f, 0.4f, 0}).setActive(false);
    child(CarLayout::SPARK_RIGHT, car.transform(), {0.9f, 0.4f, 0}).setActive(false);
    child(CarLayout::CAR_INFO, car.transform(), {0, 2, 0}).addComponent<TextLabel3D>();
    GameObject& blast = child(CarLayout::LIGHT_BLAST, car.transform(), {0, 1, 0});
    for (const char* effect : {CarLayout::HOLY_BLAST, CarLayout::GLOW, CarLayout::RAY, CarLayout::SPARKLES, CarLayout::RING}) {
      ParticleSystem& p = child(effect, blast.transform(), {}).addComponent<ParticleSystem>();
      // One-shot effects stop by themselves, which a test needs to see a flash end and start
      // again.
      p.loop = false;
      p.duration = 1.0f;
      p.startLifetime = 0.5f;
    }
    blast.addComponent<LightBlastController>();
    // Added last, when the whole hierarchy that CarData works with is in place.
    car.addComponent<CarData>();
    return car;
  }

  // The player's car on the ground, initialised as the car manager does.
  CarData& makePlayerCar(const Vector3& position = {0, 0.1f, 0}) {
    GameObject& car = makeCarObject(position, "Player");
    car.setLayer(11);
    // Calls initCar by name, with true for the player's car. The controller that player() casts to
    // depends on this step, so a car from makeCarObject alone is not enough for it.
    car.sendMessage("initCar", true);
    return *car.getComponent<CarData>();
  }

  Camera& makeMainCamera() {
    GameObject& object = scene().createObject("Main Camera");
    Camera& camera = object.addComponent<Camera>();
    camera.isMain = true;
    object.addComponent<MotionBlurEffect>().setEnabled(false);
    return camera;
  }

  // A barrier along +z at x (layer 8), of 4-unit slabs 2.5 high as a map's collider is.
  GameObject& makeBarrierAlongZ(float x) {
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    for (float z = -20; z < 600; z += 4) {
      // Taken before the insert, so it is the index of this slab's first corner: 0, then 4, then
      // 8. The second slab's triangles are thus 4, 5, 6 and 4, 6, 7. The lower edge at -0.3 lies
      // under the ground, leaving no gap at the foot.
      const auto base = static_cast<std::uint32_t>(v.size());
      v.insert(v.end(), {{x, -0.3f, z}, {x, 2.5f, z}, {x, 2.5f, z + 4}, {x, -0.3f, z + 4}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    GameObject& wall = scene().createObject("Barrier");
    wall.setLayer(8);
    wall.addComponent<MeshCollider>(v, idx);
    return wall;
  }

  // The race sounds, each with a clip of `seconds`.
  SoundManager& makeSoundManager(float seconds = 1.0f) {
    GameObject& object = scene().createObject("SoundManager");
    SoundManager& sounds = object.addComponent<SoundManager>();
    auto clip = std::make_shared<AudioClip>();
    // Silent samples are enough, as tests look at position, volume and pitch; 0.5 s takes half of
    // sampleRate. All four sources share this one clip but keep their own playback state.
    clip->samples.assign(static_cast<size_t>(clip->sampleRate * seconds), 0.0f);
    auto source = [&]() -> AudioSource* {
      AudioSource& s = scene().createObject("Sound", &object.transform()).addComponent<AudioSource>();
      s.setClip(clip);
      return &s;
    };
    sounds.brake = source();
    sounds.countDown = source();
    sounds.engine = source();
    sounds.getItem = source();
    return sounds;
  }

  // The cast is unchecked: pass a car from makePlayerCar.
  static PlayerCarController& player(CarData& car) {
    return *static_cast<PlayerCarController*>(car.carController.get());
  }
  // Signed speed along the nose: negative in reverse, and sideways sliding adds nothing. A car
  // facing +z with velocity (3, 0, 4) gives 4.
  static float forwardSpeed(CarData& car) {
    return Vector3::dot(car.rigidbody()->velocity(), car.transform().forward());
  }

  std::filesystem::path dir;
  // Lives as long as the test object, so the folder is still there when TearDown resets the
  // engine.
  TempFolder tempFolder{"circuitsix-vehicles"};
  InputFrame input;
};

// Sparks fly where a car strikes a wall or another car, never off the road it drives on, and
// its rear tyres smoke while it slides.
#include <gtest/gtest.h>

#include "content/world/car_contact_effects.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"

namespace {

// Builds a car with spark and smoke emitters as its children, plus one collider on each of layers
// 0, 8 and 10. Collisions are made by hand and passed to the effect's handlers, so no real crash
// has to be simulated.
class CarContactEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine is one shared instance, so it is cleared before and after each test to keep
    // scenes and time from carrying over.
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("Test", [&](Scene& scene) {
      GameObject& car = scene.createObject("Car");
      effects = &car.addComponent<CarContactEffects>();
      effects->impactSparks = &scene.createObject("Sparks", &car.transform()).addComponent<ParticleSystem>();
      effects->smokeLeft = &scene.createObject("Smoke", &car.transform()).addComponent<ParticleSystem>();
      // No steady emission, so the particle count reflects the bursts from hits alone.
      effects->impactSparks->emissionRate = 0;
      for (int layer : {0, 8, 10}) {
        GameObject& other = scene.createObject("Other" + std::to_string(layer));
        other.setLayer(layer);
        colliders[layer] = &other.addComponent<BoxCollider>();
      }
    });
  }
  void TearDown() override { Engine::instance().resetAll(); }
  // The layer doubles as the index into colliders; slots other than 0, 8 and 10 are null.
  Collision hit(int layer, const Vector3& at) {
    Collision c;
    c.collider = colliders[layer];
    c.contacts.push_back({at, Vector3::up(), -0.01f, nullptr, colliders[layer]});
    return c;
  }
  // Moves the car by its transform and runs a frame after each step. Five frames at speed 10 cover
  // 5 * 10 * 0.02 = 1 unit in 0.1 s.
  void drive(const Vector3& velocity, int frames) {
    Transform& t = effects->transform();
    for (int i = 0; i < frames; ++i) {
      t.setPosition(t.position() + velocity * 0.02f);
      runFrame({}, 0.02f);
    }
  }
  CarContactEffects* effects = nullptr;
  Collider* colliders[11] = {};
};

TEST_F(CarContactEffectsTest, SparksFlyAtTheContactWithWallsAndCarsOnly) {
  effects->onCollisionEnter(hit(0, {0, 0, 0}));
  EXPECT_EQ(effects->impactSparks->particleCount(), 0) << "the road throws no sparks";
  effects->onCollisionEnter(hit(8, {3, 0.5f, 1}));
  EXPECT_EQ(effects->impactSparks->particleCount(), CarContactEffects::SPARKS_PER_HIT);
  EXPECT_EQ(effects->impactSparks->transform().position(), (Vector3{3, 0.5f, 1}));
  // Scraping along: bursts keep coming, but not every physics step.
  effects->onCollisionStay(hit(10, {3, 0.5f, 2}));
  // No frame has run since the last burst, so this contact adds nothing even though it is with
  // another collider.
  EXPECT_EQ(effects->impactSparks->particleCount(), CarContactEffects::SPARKS_PER_HIT);
  // Lets 0.1 s pass, after which a continuing contact may throw sparks again.
  drive({0, 0, 10}, 5);
  effects->onCollisionStay(hit(10, {3, 0.5f, 2}));
  EXPECT_GT(effects->impactSparks->particleCount(), CarContactEffects::SPARKS_PER_HIT);
}

TEST_F(CarContactEffectsTest, TyresSmokeOnlyWhileSliding) {
  drive({0, 0, 30}, 10);  // straight ahead (+z is the car's forward)
  EXPECT_FALSE(effects->smoking());
  EXPECT_EQ(effects->smokeLeft->emissionRate, 0);
  // The car is never turned, so it still faces +z while moving 12 sideways for 25 forwards, a slip
  // of about 26 degrees.
  drive({12, 0, 25}, 10);  // drifting sideways
  EXPECT_TRUE(effects->smoking());
  EXPECT_EQ(effects->smokeLeft->emissionRate, CarContactEffects::SMOKE_RATE);
  // Driving straight again has to switch the smoke off, not merely leave it unstarted.
  drive({0, 0, 30}, 10);
  EXPECT_FALSE(effects->smoking());
}

}  // namespace

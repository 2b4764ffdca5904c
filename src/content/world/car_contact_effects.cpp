/*
 * Turns collision callbacks into bursts of sparks, and the car's movement between frames into tyre
 * smoke. Both callbacks end in sparkAt, which zeroes a timer that lateUpdate advances, so a long
 * scrape sparks at intervals. Velocity is worked out from successive positions, not asked of the
 * physics.
 */
#include "content/world/car_contact_effects.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"
#include "vehicles/car_data.h"

namespace {
// Walls the cars scrape, opponents and the player's car.
constexpr int BARRIER_LAYER = 8, OPPONENT_LAYER = 10, PLAYER_LAYER = 11;

bool throwsSparks(int layer) { return layer == BARRIER_LAYER || layer == OPPONENT_LAYER || layer == PLAYER_LAYER; }
}  // namespace

void CarContactEffects::sparkAt(const Collision& collision) {
  if (!impactSparks || collision.contacts.empty() || !throwsSparks(collision.layer())) return;
  impactSparks->transform().setPosition(collision.contacts.front().point);
  impactSparks->emit(SPARKS_PER_HIT);
  sinceSparks_ = 0;
}

void CarContactEffects::onCollisionEnter(const Collision& collision) { sparkAt(collision); }

void CarContactEffects::onCollisionStay(const Collision& collision) {
  // A fresh strike sparks at once; only a lasting contact waits out the interval, counted from the
  // last burst of either kind.
  if (sinceSparks_ >= SCRAPE_INTERVAL) sparkAt(collision);
}

void CarContactEffects::lateUpdate() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;
  sinceSparks_ += dt;
  Transform& t = transform();
  const Vector3 position = t.position();
  // The first frame has no earlier position to measure from; using the default one could read as a
  // huge speed and start the smoke.
  if (!hasLast_) {
    hasLast_ = true;
    lastPosition_ = position;
    return;
  }
  const Vector3 velocity = (position - lastPosition_) / dt;
  lastPosition_ = position;
  const float sideways = std::fabs(Vector3::dot(velocity, t.right()));
  const float speed = velocity.magnitude();
  const CarData* car = gameObject().getComponent<CarData>();
  smoking_ = (sideways > SLIDE_SPEED && speed > 8.0f) || (car && car->IsBrake() && speed > 15.0f);
  for (ParticleSystem* smoke : {smokeLeft, smokeRight})
    if (smoke) smoke->emissionRate = smoking_ ? SMOKE_RATE : 0.0f;
}

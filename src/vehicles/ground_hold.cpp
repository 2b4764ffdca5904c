#include "vehicles/ground_hold.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "vehicles/car_data.h"
#include "vehicles/vehicle_layers.h"

namespace {
// What a wheel can stand on: the road, terrain and bridges, and the barriers' tops.
constexpr int kGroundMask = (1 << VehicleLayers::DEFAULT) | (1 << VehicleLayers::SCRAPE);

// The ground under a wheel within its reach plus NEAR_GROUND; false when there is none.
bool groundNear(const WheelCollider& wheel, const Vector3& down, Vector3& normal) {
  const Vector3 mount = wheel.transform().transformPoint(wheel.center());
  RaycastHit hit;
  const float reach = wheel.suspensionDistance() + wheel.radius() + GroundHold::NEAR_GROUND;
  if (!Physics::raycast(mount, down, reach, hit, kGroundMask)) return false;
  normal = hit.normal;
  return true;
}
}  // namespace

void GroundHold::apply(CarData& car, float dt) {
  Rigidbody* body = car.rigidbody();
  if (!body || body->isKinematic() || dt <= 0) return;
  const Transform& t = car.transform();
  const Vector3 up = t.up();
  int grounded = 0, near = 0;
  Vector3 normalSum;
  for (const WheelCollider* wheel : {car.wheelFL, car.wheelFR, car.wheelRL, car.wheelRR}) {
    if (!wheel || !wheel->isActiveAndEnabled()) continue;
    Vector3 normal;
    if (wheel->isGrounded()) {
      WheelHit hit;
      wheel->getGroundHit(hit);
      normal = hit.normal;
      grounded++;
    } else if (!groundNear(*wheel, -up, normal)) {
      continue;
    }
    near++;
    normalSum += normal;
  }
  // Two wheels near the road (or on it): the car is on the road, if not quite touching it.
  const bool onRoad = near >= 2;
  const Vector3 ground = onRoad ? normalSum.normalized() : Vector3::up();

  if (onRoad && grounded < near) {
    Vector3 v = body->velocity();
    const float away = Vector3::dot(v, ground);
    if (away > 0) body->setVelocity(v - ground * away);
  }

  // Back onto its wheels: spin about the axis that turns up onto the ground's normal; the
  // heading (spin about up) is left alone.
  Vector3 w = body->angularVelocity();
  const Vector3 yawSpin = up * Vector3::dot(w, up);
  Vector3 tiltSpin = w - yawSpin;
  if (onRoad) tiltSpin = tiltSpin * TILT_SPIN_KEPT;
  const Vector3 axis = Vector3::cross(up, ground);
  const float sine = axis.magnitude();
  Vector3 correction;
  if (sine > 1e-4f) {
    const float angle = std::atan2(sine, Vector3::dot(up, ground));
    correction = axis / sine * (angle * UPRIGHT_RATE);
  } else if (Vector3::dot(up, ground) < 0) {
    // Exactly on its roof: roll it over about its length.
    correction = t.forward() * (3.14159265f * UPRIGHT_RATE);
  }
  // Blend toward the correction rather than add it each step, so it settles instead of swinging.
  const float k = std::min(1.0f, UPRIGHT_RATE * dt);
  body->setAngularVelocity(yawSpin + tiltSpin * (1 - k) + correction * k);
}

#include "content/world/car_motion_look.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "vehicles/car_data.h"

void CarMotionLook::lateUpdate() {
  const float dt = Time::deltaTime();
  if (dt <= 0) return;  // paused: everything stays as it was
  Transform& t = transform();
  const Vector3 position = t.position();
  const float yaw = t.eulerAngles().y;
  if (!hasLast_) {
    hasLast_ = true;
    lastPosition_ = position;
    lastYaw_ = yaw;
    return;
  }
  Vector3 moved = (position - lastPosition_) / dt;
  const float speed = Vector3::dot(moved, t.forward());
  const float yawRate = Mathf::deltaAngle(lastYaw_, yaw) / dt;  // degrees per second
  lastPosition_ = position;
  lastYaw_ = yaw;

  // The wheel angle of the circle the car is on (the bicycle model): tan(angle) = wheelbase /
  // radius, and radius = speed / yaw rate. Too slow to tell: the wheels stay as they are.
  float target = steer_;
  if (std::fabs(speed) > 1.0f)
    target = std::atan(wheelbase * yawRate * Mathf::Deg2Rad / std::fabs(speed)) * Mathf::Rad2Deg;
  target = std::clamp(target, -MAX_STEER_DEGREES, MAX_STEER_DEGREES);
  steer_ += (target - steer_) * std::min(1.0f, dt * 10.0f);
  for (Transform* knuckle : {frontLeftKnuckle, frontRightKnuckle})
    if (knuckle) knuckle->setLocalEulerAngles({0, steer_, 0});

  slowing_ += ((lastSpeed_ - std::fabs(speed)) / dt - slowing_) * std::min(1.0f, dt * 8.0f);
  lastSpeed_ = std::fabs(speed);
  const CarData* car = gameObject().getComponent<CarData>();
  braking_ = (car && car->IsBrake()) || slowing_ > HARD_SLOWING;
  if (brakeLights) brakeLights->setActive(braking_);
}

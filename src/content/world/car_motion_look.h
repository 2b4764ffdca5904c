#pragma once
// Shows what a car is doing: its front wheels turned into the curve it drives, its brake
// lights lit while it brakes or slows hard. It reads the motion from the car's transform, so
// the player's car and the opponents moved by their agents look alike.
#include "platform/core/component.h"
#include "platform/core/math.h"

class GameObject;
class Transform;

class CarMotionLook : public Component {
 public:
  // Set by the car's builder; any may be absent.
  Transform* frontLeftKnuckle = nullptr;  // parents of the front wheels: turned about y
  Transform* frontRightKnuckle = nullptr;
  GameObject* brakeLights = nullptr;
  float wheelbase = 2.6f;  // units

  static constexpr float MAX_STEER_DEGREES = 30.0f;
  static constexpr float HARD_SLOWING = 6.0f;  // units per second per second that light the lamps

  void lateUpdate() override;
  float steerDegrees() const { return steer_; }
  bool braking() const { return braking_; }

 private:
  bool hasLast_ = false;
  Vector3 lastPosition_;
  float lastYaw_ = 0, lastSpeed_ = 0, steer_ = 0, slowing_ = 0;
  bool braking_ = false;
};

#pragma once
// The race camera: during the countdown it flies along its path looking at the first
// opponent; from the start signal ("setTarget") it is a damped chase camera behind the
// player's car that shakes a little at speed.
#include "platform/core/component.h"
#include "platform/core/math.h"

class RaceView;
class Transform;
class WaypointLoop;

class CameraController : public Component {
 public:
  // Speed of the target above which the camera shakes, units per second.
  static constexpr float SHAKE_SPEED = 20.0f;
  static constexpr float SHAKE_PER_SPEED = 0.0003f;
  static constexpr float HEIGHT = 1.0f;  // above the target's origin
  // The chase camera stays this far in front of whatever would hide the car, units, and
  // eases back out at this speed once it is clear, units per second.
  static constexpr float CLEARANCE = 0.5f;
  static constexpr float EASE_OUT_SPEED = 6.0f;
  // Pulled in so close it would sit in the car itself, the camera looks from this much
  // higher instead, over what is in the way, units.
  static constexpr float LIFT = 3.0f;
  // The fly-through passes this high over a roof in its way, units.
  static constexpr float FLY_CLEARANCE = 3.0f;

  // Set by the scene builder.
  RaceView* game = nullptr;     // the race controller; found by name at start when left empty
  WaypointLoop* path = nullptr;  // fly-through path; may be absent
  float speed = 1;       // fly-through, units per second
  float distance = 5;    // behind the target, units
  float rotationDamping = 3;  // yaw follow rate, per second

  // The followed car; the camera jumps to it. Also the "setTarget" message with a Transform
  // or a GameObject.
  void setTarget(Transform* target);
  Transform* Target() const { return target; }
  int CurrentWaypoint() const { return currentWaypoint; }
  float CurrentRotationAngle() const { return currentRotationAngle; }

  void awake() override;
  void start() override;
  void lateUpdate() override;

 private:
  void flyThrough();
  void chase();
  // The point on the line from the car toward wanted that nothing stands in front of.
  Vector3 keepLineClear(const Vector3& from, Vector3 wanted);
  // How far along the line from the car the view is clear, up to length.
  float clearAlong(const Vector3& from, const Vector3& direction, float length) const;

  int currentWaypoint = 0;
  Vector3 velocity;
  Transform* target = nullptr;
  float wantedRotationAngle = 0;
  float currentRotationAngle = 0;
  float pulledDistance = 0;  // from the car along the line, while pulled in
  bool pulledIn = false;
};

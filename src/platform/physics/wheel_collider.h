#pragma once
// A ray-cast wheel on a child object of a car's Rigidbody. The wheel object's position (plus
// center) is the top of the suspension travel: the wheel centre when fully compressed. Each
// physics sub-step the wheel casts a ray down the body's up axis over suspensionDistance +
// radius and, when it touches ground, pushes the body with a spring and damper and grips it with
// a friction circle. Positive steerAngle turns the wheel to the right (+x of the car).
//
// Tuning (arcade; the constants are in wheel_physics.cpp). Motor and brake torque pass through
// a drive ratio (default 5) before becoming a force at the contact: force = torque × ratio /
// radius. On flat ground a 1500 kg car with 0.35 wheels, both rear wheels driven:
//   530 N·m: 40 units/s after 4 s;  600 N·m: 45 after 4 s, 60 in 5.3 s;
//   950 N·m: 72 after 4 s, 60 in 3.4 s;  1450 N·m and more: grip-limited, 60 in 2.9 s.
// There is no drag unless the Rigidbody has some: the race caps the speed itself. Grip is
// arcade-generous (forward 4.0, sideways 4.5 times the load, about twice a road tyre's: the
// race's street corners are tight), sideways grip comes before drive, and
// tyre forces act near the centre of mass's height (rollInfluence 0.1), so the car corners hard
// without rolling over on a kerb. A brake asking more than the grip locks the wheel: it stops
// turning and slides with 0.8 of its sideways grip, so the tail can step out a little (twice
// 600 N·m brings the car from 65 to 10 units/s in under 5 s).
#include "platform/core/component.h"
#include "platform/core/math.h"

class Collider;
class Rigidbody;
struct PhysicsWheel;  // the world's record of this wheel (private)

struct WheelHit {
  Vector3 point;              // world contact point
  Vector3 normal;             // ground normal
  Vector3 forwardDir;         // wheel's rolling direction on the ground
  Vector3 sidewaysDir;        // wheel's sideways direction on the ground (to its right)
  float force = 0;            // suspension force, newtons
  float forwardSlip = 0;      // units/s the contact slides along forwardDir
  float sidewaysSlip = 0;     // units/s the contact slides along sidewaysDir
  float sidewaysSlipShare = 0;  // share of the sideways grip in use, 0..1
  Collider* collider = nullptr;  // the ground touched
};

class WheelCollider : public Component {
 public:
  ~WheelCollider() override;

  // N·m; positive drives forward. Held until changed.
  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float newtonMetres) { motorTorque_ = newtonMetres; }
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float newtonMetres) { brakeTorque_ = newtonMetres < 0 ? 0 : newtonMetres; }
  // Degrees about the car's up axis; positive to the right.
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  Vector3 center() const { return center_; }  // local offset of the suspension top
  void setCenter(const Vector3& local) { center_ = local; }
  float radius() const { return radius_; }    // units
  void setRadius(float r) { radius_ = r > 0.01f ? r : 0.01f; }
  float suspensionDistance() const { return suspensionDistance_; }  // units of travel
  void setSuspensionDistance(float d) { suspensionDistance_ = d < 0 ? 0 : d; }
  float spring() const { return spring_; }    // N per unit of compression
  void setSpring(float s) { spring_ = s; }
  float damper() const { return damper_; }    // N per unit/s of compression speed
  void setDamper(float d) { damper_ = d; }

  // Arcade tuning, see the top of this file. Car templates scale these defaults by their tyres.
  static constexpr float DEFAULT_FORWARD_GRIP = 4.0f;   // times the load
  static constexpr float DEFAULT_SIDEWAYS_GRIP = 4.5f;  // times the load
  float forwardGrip() const { return forwardGrip_; }
  void setForwardGrip(float g) { forwardGrip_ = g; }
  float sidewaysGrip() const { return sidewaysGrip_; }
  void setSidewaysGrip(float g) { sidewaysGrip_ = g; }
  float driveRatio() const { return driveRatio_; }
  // 0 applies sideways grip at the centre of mass's height (no roll), 1 at the contact.
  float rollInfluence() const { return rollInfluence_; }

  // Results of the last physics step.
  bool isGrounded() const { return grounded_; }
  bool getGroundHit(WheelHit& hit) const;
  bool getGroundHit(Vector3& point, Vector3& normal) const;
  // Revolutions per minute of the rolling wheel (0 while locked by the brake).
  float rpm() const { return rpm_; }
  // The wheel slides: locked by the brake or past its sideways grip.
  bool isSkidding() const { return skidding_; }

  // Pose for the visible wheel: centre on the suspension, rotation of the car with steer and
  // spin (about the wheel's own x axis, forward rolling is a positive angle).
  void getWorldPose(Vector3& position, Quaternion& rotation) const;

  // The Rigidbody this wheel pushes (nearest above its object), or nullptr.
  Rigidbody* attachedRigidbody() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;

  float motorTorque_ = 0, brakeTorque_ = 0, steerAngle_ = 0;
  Vector3 center_;
  float radius_ = 0.35f;
  float suspensionDistance_ = 0.3f;
  float spring_ = 35000.0f;
  float damper_ = 4500.0f;
  float forwardGrip_ = DEFAULT_FORWARD_GRIP;
  float sidewaysGrip_ = DEFAULT_SIDEWAYS_GRIP;
  float driveRatio_ = 5.0f;
  float rollInfluence_ = 0.1f;

  // Written by the world each step.
  bool grounded_ = false;
  bool skidding_ = false;
  WheelHit hit_;
  float rpm_ = 0;
  float spinDegrees_ = 0;
  float suspensionLength_ = 0;  // from the suspension top to the wheel centre
  PhysicsWheel* record_ = nullptr;
};

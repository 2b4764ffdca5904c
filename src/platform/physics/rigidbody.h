#pragma once
// A body moved by the physics world. Its colliders are those on its object and on descendants
// without a nearer Rigidbody. A dynamic body writes its object's world pose after every step;
// a kinematic one follows its object's pose before every step. Writing the object's transform
// of a dynamic body teleports it (velocity kept). Cars never sleep: no body here sleeps.
#include "platform/core/component.h"
#include "platform/core/math.h"

struct PhysicsBody;  // the world's record of this body (private)

// Freeze flags, combined with |. The values are the scenes' own: 80 freezes rotation about x
// and z (a car that can only turn about its up axis). Axes are world axes.
struct RigidbodyConstraints {
  enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
  };
};

enum class ForceMode {
  Force,           // newtons, spread over the next physics step
  Acceleration,    // units/s², over the next step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // units/s, at once, whatever the mass
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }  // kg; at least 0.001
  void setMass(float kg);

  // World units per second.
  Vector3 velocity() const;
  void setVelocity(const Vector3& v);
  // Radians per second about world axes.
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& w);

  // Local position of the centre of mass; (0, 0, 0), the object's origin, unless set.
  Vector3 centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const Vector3& local);
  Vector3 worldCenterOfMass() const;

  int constraints() const { return constraints_; }
  void setConstraints(int flags);

  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);

  // Linear and angular drag, per second: v shrinks by about drag × v × dt every step.
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);

  // World-space force or torque. Force modes accumulate until the next step.
  void addForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Moves a kinematic body (or teleports a dynamic one) before the next step.
  void movePosition(const Vector3& worldPosition);


  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  void changed();  // a setting the world must push to its body

  float mass_ = 1.0f;
  Vector3 centerOfMass_;
  int constraints_ = RigidbodyConstraints::None;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  // Kept here so velocity reads work before the body joins the world.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  Vector3 pendingForce_, pendingTorque_;
  PhysicsBody* body_ = nullptr;
};

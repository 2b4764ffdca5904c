#pragma once
// The physics of one scene: get it with scene.system<PhysicsWorld>(). Stepped once per fixed
// step (0.02 s of scaled time, in two sub-steps of 0.01 s). Before a step, kinematic bodies and
// static colliders take their objects' poses; after it, dynamic bodies write theirs, and the
// contacts of the step are delivered: onTriggerEnter/Exit and onCollisionEnter/Stay/Exit reach
// the components of both colliders' objects and of the objects owning their rigid bodies (a
// contact on a car's child collider reaches the car's root). Pairs are per body: a car whose two
// colliders touch one trigger enters it once. Same inputs give the same results.
#include <memory>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/physics/physics.h"

class Collider;
class Rigidbody;
class WheelCollider;
struct PhysicsWorldImpl;

class PhysicsWorld : public SceneSystem {
 public:
  static constexpr int kSubSteps = 2;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  Vector3 gravity() const;
  void setGravity(const Vector3& g);  // default (0, -9.81, 0)

  bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               int layerMask = Physics::kAllLayers, bool hitTriggers = false);

  // Brings the world up to date with its components now (done before every step anyway).
  void refresh();

  void fixedUpdate(float dtSeconds) override;
  void objectDestroyed(GameObject& object) override;
  void componentDestroyed(Component& component) override;

  // Called by the physics components.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  void addWheel(WheelCollider& w);
  void removeWheel(WheelCollider& w);
  void structureChanged();
  PhysicsWorldImpl& impl() { return *impl_; }

 private:
  Scene& scene_;
  std::unique_ptr<PhysicsWorldImpl> impl_;
};

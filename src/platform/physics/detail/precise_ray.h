#pragma once
// Private: the ray test behind wheels and Physics::raycast. Bullet casts rays at convex shapes
// iteratively, which jitters on very large boxes (a ground slab under a whole city) and makes
// wheels hop; boxes are therefore hit analytically here, everything else by Bullet.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/physics/detail/physics_world_impl.h"

class PreciseRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  PreciseRay(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& world);

  // Which bodies, and which of their colliders, the ray may hit.
  virtual bool acceptsBody(const PhysicsBody& body, const btCollisionObject& object) const = 0;
  virtual bool acceptsChild(const PhysicsBody& /*body*/, int /*child*/) const { return true; }

  bool needsCollision(btBroadphaseProxy* proxy) const final;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) final;

  const PhysicsWorldImpl& world;
  // Compound child (or triangle) of the closest hit.
  int childIndex = 0;

 private:
  // Tries the body's boxes; false when the body has other shapes and Bullet must test it.
  bool testBoxes(const btCollisionObject& object, const PhysicsBody& body);
};

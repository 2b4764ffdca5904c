#pragma once
// What a collision notification carries. Filled by the physics world after a step and handed
// to onCollisionEnter/Stay/Exit; valid only during the call.
#include <vector>

#include "platform/core/math.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;       // world space
  Vector3 normal;      // unit, pointing from the other collider toward this one
  float separation = 0;  // negative while the two overlap (world units)
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// One touching pair of bodies, seen from the side that receives it.
struct Collision {
  Collider* collider = nullptr;     // the other side's collider (of the first contact point)
  Rigidbody* rigidbody = nullptr;   // the other side's rigid body, or nullptr for a static collider
  Collider* thisCollider = nullptr; // this side's collider of the first contact point
  // This side's velocity minus the other's, world units per second (at the body centres);
  // in onCollisionEnter, as they were just before they met.
  Vector3 relativeVelocity;
  // Contact points of this step; empty in onCollisionExit.
  std::vector<ContactPoint> contacts;

  GameObject& gameObject() const;  // the other collider's object
  Transform& transform() const;    // the other collider's transform
  // The other collider's root object (the car, for a collider on a car's child).
  GameObject& rootObject() const;
  int layer() const;               // layer of the other collider's object
};

#pragma once
// Queries and settings of the current scene's physics world, for game code.
#include <string>

#include "platform/core/math.h"

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point;       // world
  Vector3 normal;      // world, unit
  float distance = 0;  // from the ray origin, world units
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or nullptr when static
};

namespace Physics {
inline constexpr int kAllLayers = -1;
inline constexpr int kLayerCount = 32;

// Closest hit along the ray within maxDistance, on objects whose layer bit is set in
// layerMask. Triggers are skipped unless hitTriggers. False (hit untouched) when nothing is hit
// or the scene has no physics world.
bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
             int layerMask = kAllLayers, bool hitTriggers = false);

// Layer pairs that never touch, trigger or collide (class-wide, for every scene).
void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool getIgnoreLayerCollision(int layerA, int layerB);
// Layer pairs that touch and report their collisions but never push each other apart, and
// whose wheels do not stand on each other: the game keeps them apart itself (class-wide).
void setLayerContactResponse(int layerA, int layerB, bool respond);
bool getLayerContactResponse(int layerA, int layerB);
// Every pair collides and pushes again (tests).
void resetLayerCollisions();

// Where the trees of triangle mesh colliders are kept between runs; empty keeps them for the
// process only.
void setCacheDirectory(std::string folder);
}  // namespace Physics

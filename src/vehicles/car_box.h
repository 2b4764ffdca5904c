#pragma once
// A car's body as an oriented box, from its root's hull (or box) collider and its pose:
// what the drive watcher and the car-to-car separation test against each other.
#include <optional>

#include "platform/core/math.h"

class GameObject;

struct CarBox {
  Vector3 centre, right, up, forward;  // world; the axes are unit
  Vector3 half;                        // half extents along right, up, forward

  // The box of a car with a hull or box collider on its root; none without one.
  static std::optional<CarBox> of(GameObject& car);
  bool contains(const Vector3& point) const;
  // Distance along a unit direction at which a ray from origin enters the box (0 from inside);
  // none when it misses within maxDistance.
  std::optional<float> rayEntry(const Vector3& origin, const Vector3& direction, float maxDistance) const;
  // Half the box's extent along a unit axis.
  float reach(const Vector3& axis) const;
};

// How far two boxes are inside each other along the axis that parts them soonest, and that
// axis (unit, pointing from b toward a); depth 0 when they are apart. With flat, only the
// boxes' level axes are tried, so the answer parts them sideways or lengthwise, never up.
struct CarOverlap {
  float depth = 0;
  Vector3 axis;
};
CarOverlap overlapOf(const CarBox& a, const CarBox& b, bool flat = false);

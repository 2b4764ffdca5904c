#pragma once
// One point of a waypoint path, with the radius within which a car has reached it.
#include "platform/core/math.h"

struct Waypoint {
  bool useDefault = true;  // use the path's defaultRadius instead of radius
  float radius = 1;        // world units
  Vector3 waypointPos;     // world space

  Waypoint() = default;
  explicit Waypoint(const Vector3& pos) : waypointPos(pos) {}

  bool isReachWaypoint(const Vector3& currentPos) const { return isReachWaypoint(currentPos, radius); }
  // A distance of exactly r counts as reached.
  bool isReachWaypoint(const Vector3& currentPos, float r) const;
};

#pragma once
// A closed loop of points the race camera flies along during the countdown. The race's
// waypoint paths are such loops.
#include "platform/core/math.h"

class WaypointLoop {
 public:
  virtual ~WaypointLoop() = default;
  virtual int count() const = 0;
  virtual bool isValidWaypointIndex(int index) const = 0;
  // Position of a waypoint; the origin for an invalid index.
  virtual Vector3 waypointPosition(int index) const = 0;
  // False for an invalid index.
  virtual bool isReachWaypoint(const Vector3& position, int waypointIndex) const = 0;
};

/*
 * Tests whether a position lies within a radius of the waypoint.
 */
#include "race/waypoint.h"

bool Waypoint::isReachWaypoint(const Vector3& currentPos, float r) const {
  return Vector3::distance(currentPos, waypointPos) <= r;
}

#pragma once
// Whether a point is on the race's road: within reach of the paths' waypoints with no barrier
// between it and the nearest of them, and with ground under it.
#include <vector>

#include "platform/core/math.h"

class Path;

// The nearest point, seen from above, of any of the paths' segments.
Vector3 nearestPathPoint(const Vector3& point, const std::vector<Path*>& paths);
// Beyond the barriers, far from every path, or over nothing.
bool isOffRoad(const Vector3& point, const std::vector<Path*>& paths);

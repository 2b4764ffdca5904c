#include "race/road_check.h"

#include <algorithm>
#include <limits>

#include "platform/physics/physics.h"
#include "race/path.h"
#include "vehicles/vehicle_layers.h"

namespace {
// Further than this from every path the car is lost whatever stands between, units.
constexpr float kFarFromRoad = 40;
// The ground is looked for this far under the car, units.
constexpr float kGroundReach = 10;
// The barrier test runs this high above the car's root, under any barrier's top.
constexpr float kBarrierTestHeight = 0.3f;

Vector3 flat(const Vector3& v) { return {v.x, 0, v.z}; }
}  // namespace

Vector3 nearestPathPoint(const Vector3& p, const std::vector<Path*>& paths) {
  // Runs every frame over every segment of every path: the waypoints are read in place.
  Vector3 best = p;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const Path* path : paths) {
    if (!path || path->count() < 2) continue;
    const std::vector<Waypoint>& list = path->waypointList;
    for (size_t i = 0; i < list.size(); ++i) {
      const Vector3& a = list[i].waypointPos;
      const Vector3& b = list[i + 1 < list.size() ? i + 1 : 0].waypointPos;
      // No point of the segment is nearer than its box: most segments end here.
      const float boxX = std::max({std::min(a.x, b.x) - p.x, p.x - std::max(a.x, b.x), 0.0f});
      const float boxZ = std::max({std::min(a.z, b.z) - p.z, p.z - std::max(a.z, b.z), 0.0f});
      if (boxX * boxX + boxZ * boxZ >= bestDistance) continue;
      const Vector3 ab = flat(b - a);
      const float len2 = ab.sqrMagnitude();
      const float k = len2 > 0 ? std::clamp(Vector3::dot(flat(p - a), ab) / len2, 0.0f, 1.0f) : 0.0f;
      const Vector3 q = a + (b - a) * k;
      const float d = flat(p - q).sqrMagnitude();
      if (d < bestDistance) {
        bestDistance = d;
        best = q;
      }
    }
  }
  return best;
}

bool isOffRoad(const Vector3& p, const std::vector<Path*>& paths) {
  RaycastHit hit;
  if (!Physics::raycast(p, Vector3::down(), kGroundReach, hit, 1 << VehicleLayers::DEFAULT)) return true;
  const Vector3 road = nearestPathPoint(p, paths);
  Vector3 across = flat(road - p);
  const float distance = across.magnitude();
  if (distance > kFarFromRoad) return true;
  if (distance < 0.5f) return false;
  const Vector3 from = p + Vector3::up() * kBarrierTestHeight;
  return Physics::raycast(from, across / distance, distance, hit, 1 << VehicleLayers::SCRAPE);
}

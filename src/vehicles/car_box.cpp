/*
 * Turns a car's collider and pose into an oriented box, then answers point, ray and
 * box-against-box questions by projecting onto the box's axes with dot products. CarBox::of builds
 * the box, and overlapOf compares two of them through reach, one axis at a time.
 */
#include "vehicles/car_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

std::optional<CarBox> CarBox::of(GameObject& car) {
  Vector3 lo, hi;
  const auto* hull = car.getComponent<ConvexHullCollider>();
  // The box collider is the fallback when there is no hull or the hull gives no bounds.
  if (!hull || !hull->localBounds(lo, hi)) {
    const auto* box = car.getComponent<BoxCollider>();
    if (!box) return std::nullopt;
    lo = box->center() - box->size() * 0.5f;
    hi = box->center() + box->size() * 0.5f;
  }
  const Transform& t = car.transform();
  return CarBox{t.transformPoint((lo + hi) * 0.5f), t.right(), t.up(), t.forward(), (hi - lo) * 0.5f};
}

// With half.x 1 and half.z 2, a level axis midway between right and forward gives 0.71 + 1.41,
// about 2.12.
float CarBox::reach(const Vector3& axis) const {
  return std::fabs(Vector3::dot(right, axis)) * half.x + std::fabs(Vector3::dot(up, axis)) * half.y +
         std::fabs(Vector3::dot(forward, axis)) * half.z;
}

bool CarBox::contains(const Vector3& p) const {
  const Vector3 d = p - centre;
  return std::fabs(Vector3::dot(d, right)) < half.x && std::fabs(Vector3::dot(d, up)) < half.y &&
         std::fabs(Vector3::dot(d, forward)) < half.z;
}

std::optional<float> CarBox::rayEntry(const Vector3& origin, const Vector3& direction, float maxDistance) const {
  // Each pair of faces narrows this stretch of the ray. A box 10 ahead with half depth 2 gives 8
  // to 12, so entry is 8; with maxDistance 5 it misses.
  float enter = 0, leave = maxDistance;
  const Vector3 d = origin - centre;
  const Vector3 axes[3] = {right, up, forward};
  const float halves[3] = {half.x, half.y, half.z};
  for (int i = 0; i < 3; ++i) {
    const float start = Vector3::dot(d, axes[i]);
    const float speed = Vector3::dot(direction, axes[i]);
    // A ray parallel to these faces would divide by almost zero; it misses if it starts outside
    // them, else they set no limit.
    if (std::fabs(speed) < 1e-6f) {
      if (std::fabs(start) > halves[i]) return std::nullopt;
      continue;
    }
    float t0 = (-halves[i] - start) / speed, t1 = (halves[i] - start) / speed;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

CarOverlap overlapOf(const CarBox& a, const CarBox& b, bool flat) {
  const Vector3 d = a.centre - b.centre;
  CarOverlap best{std::numeric_limits<float>::infinity(), {}};
  auto test = [&](Vector3 axis) {
    if (flat) axis.y = 0;
    // An upright axis has no length left once flattened, so it is skipped rather than normalized.
    if (axis.sqrMagnitude() < 1e-6f) return true;
    axis = axis.normalized();
    const float overlap = a.reach(axis) + b.reach(axis) - std::fabs(Vector3::dot(d, axis));
    // A gap along one axis is enough to prove the boxes apart.
    if (overlap <= 0) return false;
    if (overlap < best.depth) best = {overlap, Vector3::dot(d, axis) < 0 ? -axis : axis};
    return true;
  };
  // Level boxes also need their heights to overlap.
  if (flat && std::fabs(d.y) >= a.half.y + b.half.y) return {};
  for (const Vector3& axis : {a.right, a.forward, b.right, b.forward})
    if (!test(axis)) return {};
  if (!flat)
    for (const Vector3& axis : {a.up, b.up})
      if (!test(axis)) return {};
  return best;
}

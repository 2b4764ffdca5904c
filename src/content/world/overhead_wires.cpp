// Concrete poles whose sagging cables cross the road, some hung with lanterns: the tangle
// overhead that is half of what a narrow old-quarter street looks like.
#include <cmath>

#include "content/world/prop_shapes.h"

namespace {

constexpr int SAG_SEGMENTS = 4;
constexpr float CABLE_THICKNESS = 0.12f;
constexpr float LANTERN_THICKNESS = 0.6f;  // their strings are thinner but go with them

// A cable as an upright ribbon with both faces, so it shows from either side at the cost of
// four triangles a segment.
void cable(MeshWriter& w, const Vector3& a, const Vector3& b, float sag, float thickness) {
  auto at = [&](int i) {
    float t = static_cast<float>(i) / SAG_SEGMENTS;
    return a + (b - a) * t - Vector3{0, sag * 4.0f * t * (1 - t), 0};
  };
  const Vector3 half{0, thickness * 0.5f, 0};
  for (int i = 0; i < SAG_SEGMENTS; ++i) {
    Vector3 p = at(i), q = at(i + 1);
    w.quad(p - half, p + half, q + half, q - half);
    w.quad(q - half, q + half, p + half, p - half);
  }
}

void pole(SceneryContext& c, const Vector3& foot, float yaw, bool transformer) {
  MeshWriter w = c.batch.at(c.materials.painted, foot);
  w.setTransform(placement(foot, yaw));
  w.setColor({0.58f, 0.57f, 0.54f, 1});
  w.prism({0, -0.3f, 0}, 0.2f, 0.14f, 8.6f, 6, false);
  w.setColor({0.3f, 0.28f, 0.26f, 1});
  w.box({0, 7.7f, 0}, {1.8f, 0.14f, 0.14f});
  if (transformer) w.box({0, 5.8f, -0.35f}, {0.6f, 1.0f, 0.5f});
}

}  // namespace

void wirePole(SceneryContext& c, const PropSpot& p) {
  const RoadsideSpot& s = p.spot;
  const bool transformer = c.rng.chance(0.3f);
  pole(c, p.at, s.facingRoadYaw, transformer);
  Vector3 far = s.roadPoint - s.outward * p.offset;
  far.y = p.at.y;
  if (!claimRoadside(c, far, s.road, s.facingRoadYaw + 180.0f, {0.4f, 0.4f}, true)) return;
  pole(c, far, s.facingRoadYaw + 180.0f, false);

  const DetailThickness thinCables(c.batch, CABLE_THICKNESS);
  MeshWriter w = c.batch.at(c.materials.painted, (p.at + far) * 0.5f);
  w.setColor({0.08f, 0.08f, 0.08f, 1});
  const Vector3 along = Vector3::cross(Vector3::up(), s.outward);
  const float heights[] = {7.6f, 7.3f, 7.0f, 6.6f};
  const float sags[] = {0.7f, 1.1f, 1.6f, 1.3f};
  for (int i = 0; i < 4; ++i) {
    Vector3 shift = along * (0.35f * static_cast<float>(i) - 0.5f);
    cable(w, p.at + shift + Vector3{0, heights[i], 0}, far - shift + Vector3{0, heights[i], 0}, sags[i], CABLE_THICKNESS);
  }
  if (!c.rng.chance(0.5f)) return;
  // Lanterns on the lowest cable.
  const DetailThickness lanterns(c.batch, LANTERN_THICKNESS);
  MeshWriter g = c.batch.at(c.materials.glow, (p.at + far) * 0.5f);
  MeshWriter strings = c.batch.at(c.materials.painted, (p.at + far) * 0.5f);
  strings.setColor({0.1f, 0.08f, 0.06f, 1});
  const Vector3 a = p.at + Vector3{0, heights[2], 0} + along * 0.2f, b = far + Vector3{0, heights[2], 0} - along * 0.2f;
  for (int k = 1; k <= 5; ++k) {
    float t = static_cast<float>(k) / 6.0f;
    Vector3 hook = a + (b - a) * t - Vector3{0, sags[2] * 4.0f * t * (1 - t), 0};
    strings.box(hook - Vector3{0, 0.3f, 0}, {0.03f, 0.6f, 0.03f}, 0, MeshWriter::SIDES);
    g.setColor(k % 2 ? Color{0.95f, 0.2f, 0.12f, 1} : Color{1.0f, 0.78f, 0.22f, 1});
    g.blob(hook - Vector3{0, 0.85f, 0}, {0.28f, 0.34f, 0.28f}, 6);
  }
}

// Roadside props: trees, palms, cacti, rocks, street lamps, lantern posts and parked cabs.
#include <algorithm>
#include <cmath>

#include "content/data/road_geometry.h"
#include "content/world/road_builder.h"
#include "content/world/scenery.h"

namespace {

Color colorOr(const PropData& prop, const Color& fallback) { return prop.color.a > 0 ? prop.color : fallback; }

Color jitter(WorldRandom& rng, const Color& c, float amount) {
  float k = 1.0f + rng.range(-amount, amount);
  return {c.r * k, c.g * k, c.b * k, 1};
}

void tree(SceneryContext& c, const PropData& prop, const Vector3& at, float scale) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, c.rng.range(0.0f, 360.0f), scale));
  w.setColor({0.36f, 0.25f, 0.16f, 1});
  w.prism({0, -0.5f, 0}, 0.25f, 0.18f, 3.5f, 5, false);
  Color leaf = colorOr(prop, {0.27f, 0.47f, 0.2f, 1});
  w.setColor(jitter(c.rng, leaf, 0.15f));
  w.blob({0, 4.3f, 0}, {1.9f, 1.7f, 1.9f}, 6);
  w.setColor(jitter(c.rng, leaf, 0.15f));
  w.blob({0.5f, 5.6f, 0.3f}, {1.3f, 1.2f, 1.3f}, 5);
}

void palm(SceneryContext& c, const Vector3& at, float scale) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, c.rng.range(0.0f, 360.0f), scale));
  w.setColor({0.5f, 0.4f, 0.28f, 1});
  w.prism({0, -0.5f, 0}, 0.22f, 0.15f, 7.5f, 5, false);
  w.setColor({0.25f, 0.5f, 0.22f, 1});
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * 60.0f * Mathf::Deg2Rad;
    Vector3 dir{std::sin(a), 0, std::cos(a)};
    Vector3 top{0, 7.0f, 0};
    Vector3 tip = top + dir * 3.0f + Vector3{0, -1.2f, 0};
    Vector3 side = Vector3::cross(Vector3::up(), dir) * 0.6f;
    // Both faces, since a frond is seen from above and below.
    w.triangle(top, tip + side, tip - side);
    w.triangle(top, tip - side, tip + side);
  }
}

void cactus(SceneryContext& c, const Vector3& at, float scale) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, c.rng.range(0.0f, 360.0f), scale));
  w.setColor(jitter(c.rng, {0.3f, 0.48f, 0.25f, 1}, 0.1f));
  float h = c.rng.range(3.0f, 5.5f);
  w.prism({0, -0.3f, 0}, 0.35f, 0.3f, h, 6);
  // Two arms bending up.
  w.box({0.6f, h * 0.45f, 0}, {0.9f, 0.45f, 0.45f});
  w.prism({1.0f, h * 0.45f, 0}, 0.22f, 0.2f, h * 0.35f, 5);
  if (c.rng.chance(0.7f)) {
    w.box({-0.55f, h * 0.6f, 0}, {0.8f, 0.4f, 0.4f});
    w.prism({-0.9f, h * 0.6f, 0}, 0.2f, 0.18f, h * 0.25f, 5);
  }
}

void rock(SceneryContext& c, const PropData& prop, const Vector3& at, float scale) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, c.rng.range(0.0f, 360.0f), scale));
  Color stone = colorOr(prop, {0.5f, 0.5f, 0.48f, 1});
  w.setColor(jitter(c.rng, stone, 0.12f));
  w.blob({0, 0.6f, 0}, {c.rng.range(1.2f, 2.4f), c.rng.range(0.8f, 1.6f), c.rng.range(1.0f, 2.0f)}, 5);
}

// A street lamp leaning over the road; its head glows when the map has street lights.
void lamp(SceneryContext& c, const RoadsideSpot& spot, const Vector3& at) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, spot.facingRoadYaw));
  w.setColor({0.25f, 0.26f, 0.28f, 1});
  w.prism({0, -0.3f, 0}, 0.12f, 0.09f, 8.3f, 5, false);
  w.box({0, 7.9f, 1.2f}, {0.12f, 0.12f, 2.6f});
  MeshWriter g = c.batch.at(c.map.look.streetLights ? c.materials.glow : c.materials.painted, at);
  g.setTransform(placement(at, spot.facingRoadYaw));
  g.setColor(c.map.look.streetLights ? Color{1.0f, 0.88f, 0.6f, 1} : Color{0.75f, 0.75f, 0.7f, 1});
  g.box({0, 7.75f, 2.4f}, {0.5f, 0.22f, 0.9f});
}

// A post with red lanterns hanging from its arm.
void lantern(SceneryContext& c, const RoadsideSpot& spot, const Vector3& at) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, spot.facingRoadYaw));
  w.setColor({0.3f, 0.12f, 0.08f, 1});
  w.prism({0, -0.3f, 0}, 0.1f, 0.1f, 4.8f, 4, false);
  w.box({0, 4.4f, 0.5f}, {0.1f, 0.1f, 1.6f});
  MeshWriter g = c.batch.at(c.materials.glow, at);
  g.setTransform(placement(at, spot.facingRoadYaw));
  g.setColor({0.95f, 0.18f, 0.1f, 1});
  g.blob({0, 3.8f, 1.1f}, {0.35f, 0.45f, 0.35f}, 6);
  g.setColor({1.0f, 0.75f, 0.2f, 1});
  g.box({0, 3.25f, 1.1f}, {0.12f, 0.2f, 0.12f});
}

// A yellow cab parked along the kerb, its length with the road.
void cab(SceneryContext& c, const RoadsideSpot& spot, const Vector3& at, const PropData& prop) {
  MeshWriter w = c.batch.at(c.materials.painted, at);
  w.setTransform(placement(at, spot.facingRoadYaw));
  w.setColor({0.06f, 0.06f, 0.07f, 1});
  for (float x : {-1.4f, 1.4f})
    for (float z : {-0.85f, 0.85f}) w.box({x, 0.33f, z}, {0.66f, 0.66f, 0.25f});
  w.setColor(jitter(c.rng, colorOr(prop, {0.96f, 0.74f, 0.08f, 1}), 0.05f));
  w.box({0, 0.75f, 0}, {4.5f, 0.7f, 1.8f});
  w.box({-0.2f, 1.35f, 0}, {2.3f, 0.55f, 1.65f});
  MeshWriter glass = c.batch.at(c.materials.glass, at);
  glass.setTransform(placement(at, spot.facingRoadYaw));
  glass.setColor({0.12f, 0.14f, 0.18f, 1});
  glass.box({-0.2f, 1.35f, 0}, {2.32f, 0.4f, 1.67f}, 0, MeshWriter::SIDES);
  MeshWriter sign = c.batch.at(c.materials.glow, at);
  sign.setTransform(placement(at, spot.facingRoadYaw));
  sign.setColor({1.0f, 0.95f, 0.8f, 1});
  sign.box({-0.2f, 1.75f, 0}, {0.7f, 0.25f, 0.3f});
}

}  // namespace

void buildProps(SceneryContext& c) {
  for (const PropData& prop : c.map.look.props) {
    if (prop.density <= 0) continue;
    const float spacing = 100.0f / prop.density;
    forEachRoadside(c.map, spacing, c.rng, [&](const RoadsideSpot& spot) {
      const float barrierOuter = barrierCentreOffset(c.map, spot.road) + c.map.barriers.thickness * 0.5f;
      const float offset = barrierOuter + std::max(prop.setback, 0.3f) + 0.4f;
      Vector3 at = spot.roadPoint + spot.outward * offset;
      const bool small = prop.kind == "lamp" || prop.kind == "lantern";
      Vector2 half = small                ? Vector2{0.4f, 0.4f}
                     : prop.kind == "rock" ? Vector2{2.0f, 2.0f}
                     : prop.kind == "cab"  ? Vector2{2.4f, 1.0f}
                                           : Vector2{1.2f, 1.2f};
      // Props may stand on the pavement, but behind the barrier of every road near them.
      const float behindBarrier = barrierOuter - c.map.halfWidth(spot.road) + 0.2f + (small ? 0.0f : half.x * 0.5f);
      if (c.index.clearance(at, behindBarrier + 1.0f) < behindBarrier) return;
      if (!c.map.look.rivers.empty() && c.index.riverClearance(at) < 2.0f) return;
      if (!c.footprints.take(at, spot.facingRoadYaw, half)) return;
      // On the pavement the prop stands on the road's level; beyond it on the ground.
      float ground = c.terrain.height(at.x, at.z);
      float y = offset <= pavementOuterOffset(c.map, spot.road) ? spot.roadPoint.y + RoadLevels::VERGE : ground;
      at.y = y;
      float scale = c.rng.range(0.85f, 1.25f);
      if (prop.kind == "tree") tree(c, prop, at, scale);
      else if (prop.kind == "palm") palm(c, at, scale);
      else if (prop.kind == "cactus") cactus(c, at, scale);
      else if (prop.kind == "rock") rock(c, prop, at, scale);
      else if (prop.kind == "lamp") lamp(c, spot, at);
      else if (prop.kind == "lantern") lantern(c, spot, at);
      else if (prop.kind == "cab") cab(c, spot, at, prop);
    });
  }
}

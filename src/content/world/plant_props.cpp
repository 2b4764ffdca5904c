// Trees, palms, cacti and stones beside the road, each turned at random.
#include <cmath>

#include "content/world/prop_shapes.h"

// Builds the roadside plants and stones from simple coloured solids written into the scenery's
// batch. Each shape takes a writer set at the prop's foot, so heights count from y = 0 there, and
// calls setColor before the solids that are to wear that colour. Size comes from the prop's scale
// through the writer's transform, while turn, tint and some dimensions are drawn from the shared
// c.rng as the code runs, so an added or moved draw changes the values that later draws receive.
MeshWriter propWriter(SceneryContext& c, const std::shared_ptr<Material>& material, const PropSpot& p, float yaw,
                      float scale) {
  MeshWriter w = c.batch.at(material, p.at);
  w.setTransform(placement(p.at, yaw, scale));
  return w;
}

// An alpha of zero or less counts as "no colour given", so a map must set alpha above zero for its
// own colour to be used.
Color propColorOr(const PropData& prop, const Color& fallback) { return prop.color.a > 0 ? prop.color : fallback; }

Color jittered(WorldRandom& rng, const Color& c, float amount) {
  float k = 1.0f + rng.range(-amount, amount);
  return {c.r * k, c.g * k, c.b * k, 1};
}

namespace {
MeshWriter turnedAtRandom(SceneryContext& c, const PropSpot& p) {
  return propWriter(c, c.materials.painted, p, c.rng.range(0.0f, 360.0f), p.scale);
}
}  // namespace

void tree(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  w.setColor({0.36f, 0.25f, 0.16f, 1});
  w.prism({0, -0.5f, 0}, 0.25f, 0.18f, 3.5f, 5, false);
  Color leaf = propColorOr(p.prop, {0.27f, 0.47f, 0.2f, 1});
  w.setColor(jittered(c.rng, leaf, 0.15f));
  w.blob({0, 4.3f, 0}, {1.9f, 1.7f, 1.9f}, 6);
  w.setColor(jittered(c.rng, leaf, 0.15f));
  w.blob({0.5f, 5.6f, 0.3f}, {1.3f, 1.2f, 1.3f}, 5);
}

// A tall shade tree whose trunk is whitewashed to head height, under a broad, flat crown.
void paintedTree(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  w.setColor({0.9f, 0.9f, 0.86f, 1});
  w.prism({0, -0.3f, 0}, 0.3f, 0.27f, 1.8f, 6, false);
  w.setColor({0.34f, 0.27f, 0.2f, 1});
  // The bare trunk begins where the whitewash ends, at -0.3 + 1.8 = 1.5, and with the same radius
  // of 0.27, so the two meet without a step.
  w.prism({0, 1.5f, 0}, 0.27f, 0.16f, 4.5f, 6, false);
  w.beam({0, 4.2f, 0}, {1.4f, 5.6f, 0.4f}, 0.22f);
  Color leaf = propColorOr(p.prop, {0.2f, 0.4f, 0.16f, 1});
  w.setColor(jittered(c.rng, leaf, 0.12f));
  w.blob({0.3f, 6.4f, 0}, {3.2f, 1.3f, 3.0f}, 7);
  w.setColor(jittered(c.rng, leaf, 0.12f));
  w.blob({-0.8f, 7.3f, 0.5f}, {2.0f, 1.0f, 2.0f}, 6);
}

// A garden pine: a leaning trunk carrying flat pads of needles at three heights.
void pine(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  w.setColor({0.32f, 0.22f, 0.17f, 1});
  w.beam({0, -0.3f, 0}, {0.8f, 3.2f, 0}, 0.4f);
  // Starts at the first beam's end point so the trunk bends without a break; move both points
  // together.
  w.beam({0.8f, 3.2f, 0}, {0.2f, 5.6f, 0.2f}, 0.3f);
  w.beam({0.6f, 3.6f, 0}, {-1.4f, 4.0f, 0}, 0.2f);
  const Color needles = propColorOr(p.prop, {0.14f, 0.3f, 0.2f, 1});
  const Vector3 pads[] = {{-1.5f, 4.0f, 0}, {1.1f, 4.7f, 0.3f}, {0.2f, 5.8f, 0.2f}};
  const float radii[] = {1.5f, 1.7f, 1.3f};
  for (int i = 0; i < 3; ++i) {
    w.setColor(jittered(c.rng, needles, 0.1f));
    w.prism(pads[i], radii[i], radii[i] * 0.7f, 0.7f, 7);
  }
}

// A lime tree clipped square over an iron grille.
void clippedTree(SceneryContext& c, const PropSpot& p) {
  // Faces the road rather than turning at random, so the square crown and grille line up with the
  // street.
  MeshWriter w = propWriter(c, c.materials.painted, p, p.spot.facingRoadYaw, p.scale);
  w.setColor({0.12f, 0.13f, 0.12f, 1});
  w.box({0, 0.03f, 0}, {1.8f, 0.06f, 1.8f});
  w.setColor({0.4f, 0.34f, 0.26f, 1});
  w.prism({0, -0.3f, 0}, 0.2f, 0.16f, 3.6f, 5, false);
  const Color leaf = propColorOr(p.prop, {0.3f, 0.46f, 0.2f, 1});
  w.setColor(jittered(c.rng, leaf, 0.08f));
  w.box({0, 4.7f, 0}, {2.9f, 2.6f, 2.9f}, 0, MeshWriter::ALL);
}

void palm(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  w.setColor({0.5f, 0.4f, 0.28f, 1});
  w.prism({0, -0.5f, 0}, 0.22f, 0.15f, 7.5f, 5, false);
  w.setColor({0.25f, 0.5f, 0.22f, 1});
  for (int i = 0; i < 6; ++i) {
    float a = static_cast<float>(i) * 60.0f * Mathf::Deg2Rad;
    Vector3 dir{std::sin(a), 0, std::cos(a)};
    Vector3 top{0, 7.0f, 0};
    // The trunk ends at -0.5 + 7.5 = 7, where the fronds start, and each droops to 5.8 at 3 units
    // out.
    Vector3 tip = top + dir * 3.0f + Vector3{0, -1.2f, 0};
    Vector3 side = Vector3::cross(Vector3::up(), dir) * 0.6f;
    // Both faces, since a frond is seen from above and below.
    w.triangle(top, tip + side, tip - side);
    w.triangle(top, tip - side, tip + side);
  }
}

void cactus(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  w.setColor(jittered(c.rng, {0.3f, 0.48f, 0.25f, 1}, 0.1f));
  // Arm heights are shares of h, so they suit any cactus: for h = 4 the first arm leaves at 1.8
  // and its upright part ends at 3.2.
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

void rock(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = turnedAtRandom(c, p);
  Color stone = propColorOr(p.prop, {0.5f, 0.5f, 0.48f, 1});
  w.setColor(jittered(c.rng, stone, 0.12f));
  // The centre is lower than the smallest vertical radius, 0.8, so the underside sinks to about
  // -0.2 or deeper and the stone looks bedded in.
  w.blob({0, 0.6f, 0}, {c.rng.range(1.2f, 2.4f), c.rng.range(0.8f, 1.6f), c.rng.range(1.0f, 2.0f)}, 5);
}

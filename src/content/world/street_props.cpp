// Street furniture facing the road: lamps, lanterns, machines, columns and parked cabs. Lamp
// heads glow when the map has street lights.
#include "content/world/prop_shapes.h"

namespace {
MeshWriter facingRoad(SceneryContext& c, const std::shared_ptr<Material>& m, const PropSpot& p) {
  return propWriter(c, m, p, p.spot.facingRoadYaw);
}
const std::shared_ptr<Material>& lampMaterial(SceneryContext& c) {
  return c.map.look.streetLights ? c.materials.glow : c.materials.painted;
}
}  // namespace

// A grey lamp leaning over the road on a long arm.
void lamp(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.25f, 0.26f, 0.28f, 1});
  w.prism({0, -0.3f, 0}, 0.12f, 0.09f, 8.3f, 5, false);
  w.box({0, 7.9f, 1.2f}, {0.12f, 0.12f, 2.6f});
  MeshWriter g = facingRoad(c, lampMaterial(c), p);
  g.setColor(c.map.look.streetLights ? Color{1.0f, 0.88f, 0.6f, 1} : Color{0.75f, 0.75f, 0.7f, 1});
  g.box({0, 7.75f, 2.4f}, {0.5f, 0.22f, 0.9f});
}

// A slim silver mast with a bar of white light on each of its two arms.
void twinLamp(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.62f, 0.64f, 0.68f, 1});
  w.prism({0, -0.3f, 0}, 0.11f, 0.08f, 9.6f, 6, false);
  w.box({0, 9.1f, 0}, {0.1f, 0.1f, 4.4f});
  MeshWriter g = facingRoad(c, lampMaterial(c), p);
  g.setColor(c.map.look.streetLights ? Color{0.85f, 0.93f, 1.0f, 1} : Color{0.8f, 0.82f, 0.85f, 1});
  for (float z : {-1.6f, 1.6f}) g.box({0, 8.98f, z}, {0.3f, 0.1f, 1.3f});
}

// A dark green cast-iron post with a lantern on top.
void parisLamp(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  const Color iron{0.12f, 0.2f, 0.15f, 1};
  w.setColor(iron);
  w.prism({0, -0.3f, 0}, 0.28f, 0.16f, 1.5f, 8, false);
  w.prism({0, 1.2f, 0}, 0.09f, 0.07f, 3.4f, 6, false);
  w.box({0, 4.3f, 0}, {0.9f, 0.06f, 0.06f});
  w.prism({0, 4.55f, 0}, 0.3f, 0.3f, 0.08f, 6);
  w.cone({0, 5.45f, 0}, 0.38f, 0.45f, 6);
  MeshWriter g = facingRoad(c, lampMaterial(c), p);
  g.setColor(c.map.look.streetLights ? Color{1.0f, 0.85f, 0.55f, 1} : Color{0.92f, 0.9f, 0.8f, 1});
  g.prism({0, 4.6f, 0}, 0.24f, 0.32f, 0.85f, 6);
}

// A post with red lanterns hanging from its arm.
void lantern(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.3f, 0.12f, 0.08f, 1});
  w.prism({0, -0.3f, 0}, 0.1f, 0.1f, 4.8f, 4, false);
  w.box({0, 4.4f, 0.5f}, {0.1f, 0.1f, 1.6f});
  MeshWriter g = facingRoad(c, c.materials.glow, p);
  g.setColor({0.95f, 0.18f, 0.1f, 1});
  g.blob({0, 3.8f, 1.1f}, {0.35f, 0.45f, 0.35f}, 6);
  g.setColor({1.0f, 0.75f, 0.2f, 1});
  g.box({0, 3.25f, 1.1f}, {0.12f, 0.2f, 0.12f});
}

// A bamboo pole with a string of round silk lanterns in three colours.
void silkLantern(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.62f, 0.52f, 0.3f, 1});
  w.prism({0, -0.3f, 0}, 0.08f, 0.06f, 5.6f, 5, false);
  w.box({0, 5.1f, 0.6f}, {0.06f, 0.06f, 1.4f});
  w.setColor({0.2f, 0.15f, 0.1f, 1});
  w.box({0, 4.05f, 1.2f}, {0.02f, 2.1f, 0.02f});
  MeshWriter g = facingRoad(c, c.materials.glow, p);
  const Color silk[] = {{1.0f, 0.78f, 0.2f, 1}, {0.95f, 0.2f, 0.15f, 1}, {0.7f, 0.25f, 0.6f, 1}};
  const int first = c.rng.range(0, 3);
  for (int i = 0; i < 3; ++i) {
    g.setColor(silk[(first + i) % 3]);
    g.blob({0, 4.6f - 0.75f * static_cast<float>(i), 1.2f}, {0.3f, 0.3f, 0.3f}, 6);
  }
}

// A drinks machine at the kerb, its front lit.
void vendingMachine(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  const Color bodies[] = {{0.85f, 0.85f, 0.86f, 1}, {0.15f, 0.35f, 0.75f, 1}, {0.8f, 0.12f, 0.12f, 1}};
  w.setColor(bodies[c.rng.range(0, 3)]);
  w.box({0, 0.95f, 0}, {1.0f, 1.9f, 0.75f});
  MeshWriter g = facingRoad(c, c.materials.glow, p);
  g.setColor({0.92f, 0.95f, 1.0f, 1});
  g.box({0, 1.25f, 0.38f}, {0.8f, 0.9f, 0.02f}, 0, MeshWriter::SIDES);
  g.setColor({0.3f, 0.75f, 1.0f, 1});
  g.box({0, 0.55f, 0.38f}, {0.8f, 0.12f, 0.02f}, 0, MeshWriter::SIDES);
}

// A red fire hydrant with its two side outlets.
void hydrant(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.78f, 0.12f, 0.1f, 1});
  w.prism({0, -0.1f, 0}, 0.24f, 0.2f, 0.85f, 6);
  w.cone({0, 0.75f, 0}, 0.26f, 0.25f, 6);
  w.box({0, 0.5f, 0}, {0.7f, 0.14f, 0.14f});
  w.setColor({0.75f, 0.75f, 0.72f, 1});
  w.box({0, 0.5f, 0.22f}, {0.16f, 0.16f, 0.12f});
}

// An advertising column: a cream drum of posters under a green cupola.
void kiosk(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  const Color green{0.13f, 0.26f, 0.18f, 1};
  w.setColor(green);
  w.prism({0, -0.3f, 0}, 0.85f, 0.8f, 0.8f, 10);
  const Color posters[] = {{0.9f, 0.85f, 0.72f, 1}, {0.85f, 0.3f, 0.22f, 1}, {0.3f, 0.4f, 0.65f, 1}};
  for (int i = 0; i < 3; ++i) {
    w.setColor(posters[(i + c.rng.range(0, 3)) % 3]);
    w.prism({0, 0.5f + 0.9f * static_cast<float>(i), 0}, 0.72f, 0.72f, 0.9f, 10, false);
  }
  w.setColor(green);
  w.prism({0, 3.2f, 0}, 0.9f, 0.9f, 0.2f, 10);
  w.cone({0, 3.4f, 0}, 0.85f, 0.7f, 10);
  w.prism({0, 4.0f, 0}, 0.06f, 0.03f, 0.6f, 4);
}

// A yellow cab parked along the kerb, its length with the road.
void cab(SceneryContext& c, const PropSpot& p) {
  MeshWriter w = facingRoad(c, c.materials.painted, p);
  w.setColor({0.06f, 0.06f, 0.07f, 1});
  for (float x : {-1.4f, 1.4f})
    for (float z : {-0.85f, 0.85f}) w.box({x, 0.33f, z}, {0.66f, 0.66f, 0.25f});
  w.setColor(jittered(c.rng, propColorOr(p.prop, {0.96f, 0.74f, 0.08f, 1}), 0.05f));
  w.box({0, 0.75f, 0}, {4.5f, 0.7f, 1.8f});
  w.box({-0.2f, 1.35f, 0}, {2.3f, 0.55f, 1.65f});
  MeshWriter glass = facingRoad(c, c.materials.glass, p);
  glass.setColor({0.12f, 0.14f, 0.18f, 1});
  glass.box({-0.2f, 1.35f, 0}, {2.32f, 0.4f, 1.67f}, 0, MeshWriter::SIDES);
  MeshWriter sign = facingRoad(c, c.materials.glow, p);
  sign.setColor({1.0f, 0.95f, 0.8f, 1});
  sign.box({-0.2f, 1.75f, 0}, {0.7f, 0.25f, 0.3f});
}

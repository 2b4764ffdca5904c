// Landmarks about water: a humped footbridge across a river and a rooftop water tank.
#include <cmath>

#include "content/world/landmark_shapes.h"

// Lays the bridge along x around the site's origin, as straight slabs between points on an arch,
// with posts and rails on both sides.
void moonBridge(SceneryContext& c, const LandmarkSite& site) {
  MeshWriter w = site.writer(c, c.materials.painted);
  constexpr int SEGMENTS = 10;
  const float half = 34.0f, rise = 9.0f, width = 5.0f, deck = 0.5f;
  // A parabola over x: the ends at -34 and 34 lie at 1.5, the crown at x = 0 at 10.5.
  auto at = [&](int i) {
    float x = -half + 2.0f * half * static_cast<float>(i) / SEGMENTS;
    float t = x / half;
    return Vector3{x, 1.5f + rise * (1 - t * t), 0};
  };
  const Color lacquer{0.76f, 0.16f, 0.1f, 1}, stone{0.75f, 0.73f, 0.68f, 1};
  for (int i = 0; i < SEGMENTS; ++i) {
    Vector3 a = at(i), b = at(i + 1);
    // Half the slab's length, as the box is given by its centre and half extents.
    Vector3 along = (b - a) * 0.5f;
    // At right angles to the slab within the x-y plane and half the deck's thickness long, so each
    // slab tilts with the arch.
    Vector3 up = Vector3::cross(along, Vector3{0, 0, 1}).normalized() * (-deck * 0.5f);
    if (up.y < 0) up = up * -1.0f;
    w.setColor(stone);
    w.orientedBox((a + b) * 0.5f, along, up, {0, 0, width * 0.5f});
    w.setColor(lacquer);
    for (float z : {-width * 0.5f, width * 0.5f}) {
      w.beam(a + Vector3{0, 0, z}, a + Vector3{0, 1.3f, z}, 0.22f);
      w.beam(a + Vector3{0, 1.2f, z}, b + Vector3{0, 1.2f, z}, 0.16f);
    }
  }
  w.setColor(stone);
  // The end blocks span 33 to 39 along x and so overlap the deck's end at 34; they reach from
  // -0.75 up to 1.75.
  for (float x : {-half - 2.0f, half + 2.0f}) w.box({x, 0.5f, 0}, {6.0f, 2.5f, width + 2.0f});
  // A little pavilion roof on the crown.
  w.setColor(lacquer);
  // The posts rise from the crown at 10.5 to 14.1, where the roof begins.
  for (float x : {-1.8f, 1.8f})
    for (float z : {-2.2f, 2.2f}) w.beam({x, 1.5f + rise, z}, {x, 1.5f + rise + 3.6f, z}, 0.3f);
  MeshWriter roof = site.writer(c, c.materials.roof);
  roof.setColor({0.2f, 0.28f, 0.26f, 1});
  roof.prism({0, 1.5f + rise + 3.6f, 0}, 4.6f, 1.0f, 1.8f, 4, true, 45);
}

// Stacks everything upward from block and legTop, so a change to the building's height lifts the
// legs, tank and lid with it.
void waterTower(SceneryContext& c, const LandmarkSite& site) {
  // A map of plain blocks has no façade pictures; the block is painted.
  const auto& facade = c.materials.facades.empty() ? c.materials.painted : c.materials.facades.front();
  const float block = 16.0f;
  MeshWriter walls = site.writer(c, facade);
  walls.setColor({0.62f, 0.44f, 0.36f, 1});
  walls.box({0, block * 0.5f, 0}, {14, block, 14}, 24.0f / site.s, MeshWriter::SIDES);
  MeshWriter top = site.writer(c, c.materials.roof);
  top.setColor({0.3f, 0.3f, 0.32f, 1});
  // The walls were written without a top; this thin box adds only that face, in the roof material.
  top.box({0, block, 0}, {14, 0.01f, 14}, 0, MeshWriter::TOP);
  MeshWriter w = site.writer(c, c.materials.painted);
  w.setColor({0.18f, 0.18f, 0.2f, 1});
  const float legTop = block + 5.0f;
  // The legs splay: their feet stand at 2.64 from the middle, their tops at 2.2.
  for (float x : {-2.2f, 2.2f})
    for (float z : {-2.2f, 2.2f}) w.beam({x * 1.2f, block, z * 1.2f}, {x, legTop, z}, 0.3f);
  w.box({0, legTop, 0}, {6.4f, 0.3f, 6.4f});
  w.setColor({0.45f, 0.32f, 0.22f, 1});
  w.prism({0, legTop, 0}, 3.0f, 3.0f, 6.5f, 10, false);
  w.setColor({0.2f, 0.2f, 0.22f, 1});
  // Slightly wider than the tank's 3.0, so the hoops stand out from its wall.
  for (float y : {1.5f, 3.5f, 5.5f}) w.prism({0, legTop + y, 0}, 3.05f, 3.05f, 0.2f, 10, false);
  w.setColor({0.3f, 0.24f, 0.2f, 1});
  w.cone({0, legTop + 6.5f, 0}, 3.3f, 2.6f, 10);
}

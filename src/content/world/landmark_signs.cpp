// Signs and lights that stand on their own: billboards, neon columns and a casino strip. They
// glow at night and are painted by day.
#include <cmath>

#include "content/world/landmark_shapes.h"

namespace {
// The reference is to the context's own pointer, so the choice costs no copy and must not be kept
// longer than the context.
const std::shared_ptr<Material>& litMaterial(SceneryContext& c) {
  return c.map.look.night ? c.materials.glow : c.materials.painted;
}
// The index wraps round the palette: with three colours, i = 7 gives colour 1. The empty check
// also keeps the modulo from dividing by zero.
Color neonColor(SceneryContext& c, size_t i, const Color& fallback) {
  const auto& colors = c.map.look.neon.colors;
  return colors.empty() ? fallback : colors[i % colors.size()];
}
}  // namespace

void billboard(SceneryContext& c, const LandmarkSite& site) {
  MeshWriter w = site.writer(c, c.materials.painted);
  w.setColor({0.3f, 0.3f, 0.32f, 1});
  w.box({-5, 5, 0}, {0.5f, 10, 0.5f});
  w.box({5, 5, 0}, {0.5f, 10, 0.5f});
  // The backing spans y 9.75 to 18.25, so it overlaps the tops of the 10-unit posts by 0.25 and
  // leaves no gap.
  w.box({0, 14, -0.3f}, {17, 8.5f, 0.4f});
  const NeonData& neon = c.map.look.neon;
  MeshWriter face = site.writer(c, c.map.look.night ? c.materials.glow : c.materials.painted);
  Color a = neon.colors.empty() ? Color{0.95f, 0.6f, 0.1f, 1} : neon.colors.front();
  // The two halves choose separately: a palette of one colour fills the left part and leaves this
  // default on the right. The parts meet at x = 1.25.
  Color b = neon.colors.size() > 1 ? neon.colors[1] : Color{0.1f, 0.5f, 0.9f, 1};
  face.setColor(a);
  face.box({-3.5f, 14, 0.0f}, {9.5f, 7.8f, 0.3f});
  face.setColor(b);
  face.box({4.5f, 14, 0.0f}, {6.5f, 7.8f, 0.3f});
}

void neonSign(SceneryContext& c, const LandmarkSite& site) {
  MeshWriter frame = site.writer(c, c.materials.painted);
  frame.setColor({0.22f, 0.22f, 0.25f, 1});
  frame.box({0, 2.5f, 0}, {2.0f, 5.0f, 1.4f});
  frame.beam({-1.7f, 5, 0}, {-1.7f, 26, 0}, 0.35f);
  frame.beam({1.7f, 5, 0}, {1.7f, 26, 0}, 0.35f);
  MeshWriter panels = site.writer(c, litMaterial(c));
  MeshWriter glyphs = site.writer(c, c.materials.painted);
  glyphs.setColor({0.08f, 0.05f, 0.1f, 1});
  // One draw from the shared generator sets where in the palette the column starts. Adding or
  // dropping a draw here shifts the numbers that later users of c.rng get.
  const size_t first = static_cast<size_t>(c.rng.range(0, 4));
  for (int i = 0; i < 6; ++i) {
    // Panels are 2.9 high at a spacing of 3.2, which leaves dark gaps of 0.3. The six run from y
    // 5.55 to 24.45, between the base block and the cap at 26.
    const float y = 7.0f + 3.2f * static_cast<float>(i);
    panels.setColor(neonColor(c, first + static_cast<size_t>(i), {0.95f, 0.3f, 0.5f, 1}));
    panels.box({0, y, 0}, {3.0f, 2.9f, 0.8f});
    // Dark strokes on both faces read as lettering.
    for (float z : {-0.42f, 0.42f}) {
      glyphs.box({-0.4f, y + 0.5f, z}, {1.4f, 0.3f, 0.04f}, 0, MeshWriter::SIDES);
      glyphs.box({0.3f, y - 0.5f, z}, {0.3f, 1.4f, 0.04f}, 0, MeshWriter::SIDES);
    }
  }
  // Six panels used offsets 0 to 5, so the cap carries on the sequence with 6.
  panels.setColor(neonColor(c, first + 6, {1.0f, 0.85f, 0.3f, 1}));
  panels.box({0, 26.3f, 0}, {4.0f, 0.6f, 1.0f});
}

void casinoStrip(SceneryContext& c, const LandmarkSite& site) {
  MeshWriter towers = site.writer(c, c.materials.painted);
  MeshWriter lights = site.writer(c, c.materials.glow);
  const Color walls[] = {{0.9f, 0.84f, 0.7f, 1}, {0.85f, 0.7f, 0.45f, 1}, {0.92f, 0.9f, 0.88f, 1}, {0.75f, 0.45f, 0.5f, 1}};
  const Color bulbs[] = {{1.0f, 0.85f, 0.35f, 1}, {1.0f, 0.95f, 0.85f, 1}, {1.0f, 0.35f, 0.3f, 1}, {0.4f, 0.8f, 1.0f, 1}};
  for (int i = 0; i < 6; ++i) {
    // Centres run from -110 to 110. The widest tower is 34, so neighbours stay at least 10 units
    // apart.
    const float x = -110.0f + 44.0f * static_cast<float>(i);
    const float w = c.rng.range(24.0f, 34.0f), h = c.rng.range(35.0f, 85.0f), d = 22.0f;
    towers.setColor(walls[i % 4]);
    towers.box({x, h * 0.5f, 0}, {w, h, d});
    towers.setColor({0.3f, 0.25f, 0.22f, 1});
    towers.box({x, h + 1.0f, 0}, {w * 0.7f, 2.0f, d * 0.7f});
    // Bands of light round the tower, and a bright crown.
    lights.setColor(bulbs[(i + 1) % 4]);
    // Bands stand 0.1 outside the walls so the surfaces don't coincide, and stop short of the
    // crown: a tower 35 high gets them at 8, 17 and 26, with its crown starting at 32.6.
    for (float y = 8.0f; y < h - 4.0f; y += 9.0f) lights.box({x, y, 0}, {w + 0.2f, 0.9f, d + 0.2f}, 0, MeshWriter::SIDES);
    lights.setColor(bulbs[i % 4]);
    lights.box({x, h - 1.2f, 0}, {w + 0.3f, 2.4f, d + 0.3f}, 0, MeshWriter::SIDES);
    // The marquee over the entrance, toward the road.
    lights.box({x, 5.0f, d * 0.5f + 2.0f}, {w * 0.6f, 2.0f, 4.0f});
  }
  towers.setColor({0.35f, 0.35f, 0.38f, 1});
  towers.box({150, 30, 0}, {2.5f, 60, 2.5f});
  lights.setColor({1.0f, 0.3f, 0.25f, 1});
  lights.box({150, 66, 0}, {12, 14, 1.6f});
  lights.setColor({1.0f, 0.88f, 0.4f, 1});
  // Wider but thinner than the red panel, this box shows as a rim 0.6 wide round it and leaves
  // both red faces in front.
  lights.box({150, 66, 0}, {13.2f, 15.2f, 1.0f}, 0, MeshWriter::SIDES);
}

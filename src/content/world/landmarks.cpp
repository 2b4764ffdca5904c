// The landmarks a map names: tiered pagodas, a triumphal arch, towers in the city's manner,
// desert mesas, skyscrapers and a temple hall (signs and water landmarks have files of their
// own), placed where the map says.
#include <algorithm>
#include <cmath>

#include "content/world/landmark_shapes.h"

namespace {

// Only the colour channels are scaled; alpha becomes 1 whatever the input had.
Color scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

using Site = LandmarkSite;

// A flared roof: eaves wide at the bottom, narrowing to the next storey.
void flaredRoof(MeshWriter& w, float y, float bottomHalf, float topHalf, float rise) {
  // A prism's radius reaches its corners, so half a side is multiplied by about the square root of
  // two, and the 45 degree turn sets the sides along x and z. A half width of 8.1 gives radius
  // 11.42 and corners at about 8.08.
  w.prism({0, y, 0}, bottomHalf * 1.41f, topHalf * 1.41f, rise, 4, true, 45);
  // The eaves' underside.
  Vector3 c{0, y, 0};
  for (int i = 0; i < 4; ++i) {
    float a0 = (45.0f + 90.0f * static_cast<float>(i)) * Mathf::Deg2Rad, a1 = (45.0f + 90.0f * static_cast<float>(i + 1)) * Mathf::Deg2Rad;
    float r = bottomHalf * 1.41f;
    // The prism has no bottom face, so the eaves would be open from below. Taking a1 before a0
    // reverses the winding and makes these triangles face down.
    w.triangle(c, Vector3{std::sin(a1) * r, y, std::cos(a1) * r}, Vector3{std::sin(a0) * r, y, std::cos(a0) * r});
  }
}

// Stacks the tiers on a running height y: each storey starts where the roof below it ended, so a
// changed storey or roof height moves everything above. The total is 2 for the plinth, 20.2 for
// the storeys and 8 for the roofs, which puts the foot of the finial at 30.2.
void pagoda(SceneryContext& c, const Site& site) {
  MeshWriter walls = site.writer(c, c.materials.painted);
  MeshWriter roofs = site.writer(c, c.materials.roof);
  const int tiers = 5;
  float y = 0;
  walls.setColor({0.55f, 0.5f, 0.45f, 1});
  walls.box({0, 1.0f, 0}, {16, 2.0f, 16}, 0);  // plinth
  y = 2.0f;
  for (int i = 0; i < tiers; ++i) {
    // Half widths go 5.5, 4.7, 3.9, 3.1, 2.3. The lowest eaves reach 5.5 + 2.6 = 8.1, inside the
    // default reach of 9 that landmarkReach gives this kind.
    float half = 5.5f - static_cast<float>(i) * 0.8f;
    float storey = i == 0 ? 5.0f : 3.8f;
    walls.setColor(i % 2 == 0 ? Color{0.72f, 0.16f, 0.12f, 1} : Color{0.85f, 0.78f, 0.62f, 1});
    walls.box({0, y + storey * 0.5f, 0}, {half * 2, storey, half * 2}, 0);
    y += storey;
    roofs.setColor({0.18f, 0.28f, 0.24f, 1});
    flaredRoof(roofs, y, half + 2.6f, half * 0.8f, 1.6f);
    y += 1.6f;
  }
  walls.setColor({0.8f, 0.65f, 0.2f, 1});
  walls.prism({0, y, 0}, 0.35f, 0.15f, 6.0f, 6);
  walls.blob({0, y + 2.0f, 0}, {0.7f, 0.7f, 0.7f}, 6);
}

void arch(SceneryContext& c, const Site& site) {
  MeshWriter w = site.writer(c, c.materials.painted);
  const Color stone{0.86f, 0.82f, 0.7f, 1};
  w.setColor(stone);
  const float width = 30, depth = 14, opening = 9, spring = 14, height = 32;
  // Each pier is (30 - 9) / 2 = 10.5 wide and is centred at 9.75 from the middle, so it spans 4.5
  // to 15.
  float pier = (width - opening) * 0.5f;
  w.box({-(opening + pier) * 0.5f, spring * 0.5f, 0}, {pier, spring, depth});
  w.box({(opening + pier) * 0.5f, spring * 0.5f, 0}, {pier, spring, depth});
  // The vault: stepped voussoirs round the top of the opening.
  for (int i = 0; i < 6; ++i) {
    // Angles are taken at the middle of six equal parts of a half circle, going from -x to +x.
    // Each box hangs from y = 19 down to the curve: the first, at 15 degrees, has x = -4.35 and
    // its underside at 15.16.
    float a = (static_cast<float>(i) + 0.5f) / 6.0f * Mathf::PI;
    float r = opening * 0.5f;
    float x = -std::cos(a) * r;
    float yTop = spring + std::sin(a) * r;
    float segment = opening / 6.0f;
    w.box({x, (yTop + spring + r + 0.5f) * 0.5f, 0}, {segment + 0.05f, spring + r + 0.5f - yTop, depth});
  }
  // This has to equal the top of the vault boxes, 14 + 4.5 + 0.5 = 19, or the block above would
  // part from them or cut into them.
  float over = spring + opening * 0.5f + 0.5f;
  w.box({0, (over + height) * 0.5f, 0}, {width, height - over, depth});
  w.setColor(scaled(stone, 0.88f));
  w.box({0, height + 0.6f, 0}, {width + 1.2f, 1.2f, depth + 1.2f});  // cornice
  w.box({0, height + 3.0f, 0}, {width - 2.0f, 3.6f, depth - 2.0f});  // attic
  // A cross vault through the sides.
  w.setColor(scaled(stone, 0.8f));
  w.box({0, spring * 0.6f, 0}, {width + 0.2f, 0.8f, 4.0f});
}

// Four legs leaning in to a shaft, with platforms and cross bracing.
void latticeTower(SceneryContext& c, const Site& site, float height, const Color& iron, const Color* band) {
  MeshWriter w = site.writer(c, c.materials.painted);
  w.setColor(iron);
  const float foot = height * 0.2f;
  // Heights as fractions of the tower, paired by index with the half widths below. Five levels
  // make four sections, and the loop bound and the spire's halfAt[4] count on that number. At
  // height 60 the half widths are 12, 5.76, 3.12, 1.56 and 0.72.
  const float levels[] = {0.0f, 0.22f, 0.45f, 0.7f, 0.92f};
  const float halfAt[] = {foot, foot * 0.48f, foot * 0.26f, foot * 0.13f, foot * 0.06f};
  for (int lv = 0; lv + 1 < 5; ++lv) {
    if (band) w.setColor(lv % 2 == 0 ? iron : *band);
    float y0 = levels[lv] * height, y1 = levels[lv + 1] * height;
    float h0 = halfAt[lv], h1 = halfAt[lv + 1];
    // Legs thin out with the tower but not below 0.35: at height 60 the sections get 1.44, 0.69,
    // 0.37 and 0.35.
    float t = std::max(0.35f, h0 * 0.12f);
    for (int k = 0; k < 4; ++k) {
      // Bit 0 of k picks the x side and bit 1 the z side, which gives the four corners.
      float sx = (k & 1) ? 1.0f : -1.0f, sz = (k & 2) ? 1.0f : -1.0f;
      w.beam({sx * h0, y0, sz * h0}, {sx * h1, y1, sz * h1}, t);
    }
    // Bracing on each face.
    for (int f = 0; f < 4; ++f) {
      float ax = f < 2 ? -1.0f : 1.0f, az = f % 2 == 0 ? -1.0f : 1.0f;
      Vector3 a0 = f < 2 ? Vector3{ax * h0, y0, -h0} : Vector3{-h0, y0, az * h0};
      Vector3 b1 = f < 2 ? Vector3{ax * h1, y1, h1} : Vector3{h1, y1, az * h1};
      Vector3 b0 = f < 2 ? Vector3{ax * h0, y0, h0} : Vector3{h0, y0, az * h0};
      Vector3 a1 = f < 2 ? Vector3{ax * h1, y1, -h1} : Vector3{-h1, y1, az * h1};
      w.beam(a0, b1, t * 0.5f);
      w.beam(b0, a1, t * 0.5f);
    }
    // Platforms reach 20 percent past the legs. The top section has none, as the spire starts
    // there.
    if (lv < 3) w.box({0, y1, 0}, {h1 * 2.4f, std::max(1.2f, height * 0.012f), h1 * 2.4f});
  }
  // With a band colour, the last section leaves the band set, so the iron has to be set again for
  // the spire.
  w.setColor(iron);
  w.prism({0, 0.92f * height, 0}, halfAt[4] * 1.2f, 0.2f, height * 0.1f, 4, true, 45);
}

void broadcastTower(SceneryContext& c, const Site& site) {
  const Color red{0.85f, 0.22f, 0.12f, 1}, white{0.92f, 0.92f, 0.9f, 1};
  latticeTower(c, site, 70.0f, red, &white);
  MeshWriter decks = site.writer(c, c.materials.painted);
  decks.setColor(white);
  // The decks sit at 0.45 and 0.7 of the height, the same fractions as two of latticeTower's
  // levels, and have to move with them. The height of 70 is fixed here; one named by the map has
  // no effect.
  decks.prism({0, 70 * 0.45f, 0}, 6.0f, 6.0f, 3.5f, 8);
  decks.prism({0, 70 * 0.7f, 0}, 3.0f, 3.0f, 2.5f, 8);
  if (c.map.look.night) {
    MeshWriter lights = site.writer(c, c.materials.glow);
    lights.setColor({1.0f, 0.35f, 0.15f, 1});
    // The radius is 0.05 more than the deck's, so the lit ring shows outside it. It needs no cap
    // because its top, at 33.5, lies within the deck.
    lights.prism({0, 70 * 0.45f + 1.2f, 0}, 6.05f, 6.05f, 0.8f, 8, false);
    lights.box({0, 70.0f * 1.02f, 0}, {0.8f, 0.8f, 0.8f});
  }
}

void steppedTower(SceneryContext& c, const Site& site, float height, const Color& stone) {
  MeshWriter w = site.writer(c, c.materials.painted);
  float y = 0, half = height * 0.09f;
  for (int i = 0; i < 4; ++i) {
    // The storeys add up to 0.45 + 3 * 0.16 = 0.93 of the height, and the spire brings the top to
    // 1.01.
    float storey = height * (i == 0 ? 0.45f : 0.16f);
    w.setColor(scaled(stone, 1.0f - 0.05f * static_cast<float>(i)));
    w.box({0, y + storey * 0.5f, 0}, {half * 2, storey, half * 2});
    y += storey;
    // This also runs after the last storey, so the spire starts narrower than the block it stands
    // on: at height 90 the storeys have half widths 8.1, 5.83, 4.2 and 3.02, and half ends at
    // 2.18.
    half *= 0.72f;
  }
  w.setColor({0.7f, 0.7f, 0.72f, 1});
  w.prism({0, y, 0}, half, 0.1f, height * 0.08f, 4, true, 45);
  if (c.map.look.night) {
    MeshWriter g = site.writer(c, c.materials.glow);
    g.setColor({1, 0.9f, 0.6f, 1});
    g.box({0, y - 0.5f, 0}, {half * 2.1f, 0.6f, half * 2.1f});
  }
}

// A tower's own colour and height unless the map names them.
Color towerColor(const LandmarkData& mark, const Color& fallback) { return mark.color.a > 0 ? mark.color : fallback; }
// Zero or less counts as not named. landmarkReach and buildLandmarks must pass the same fallback
// for a kind (60 or 90), or the reserved ground no longer fits the tower.
float towerHeight(const LandmarkData& mark, float fallback) { return mark.height > 0 ? mark.height : fallback; }

void mesa(SceneryContext& c, const Site& site) {
  MeshWriter w = site.writer(c, c.materials.painted);
  constexpr int sides = 11;
  float radii[sides];
  // One random radius per corner, from 30 to 48, is drawn once and reused by the three layers, so
  // their corners line up.
  for (float& r : radii) r = 40.0f * c.rng.range(0.75f, 1.2f);
  // Scree at the foot, two bands of rock and a flat top.
  w.setColor({0.72f, 0.46f, 0.3f, 1});
  w.ragged({0, -1.0f, 0}, radii, sides, 6.0f, 0.82f, false);
  float upper[sides];
  // The factor repeats the scree's topScale, as 0.95 below repeats the middle band's, so each
  // layer begins on the ring where the last one ended. A corner at 40 goes to 32.8, 31.16 and
  // 28.67, at heights 5, 14 and 20.
  for (int i = 0; i < sides; ++i) upper[i] = radii[i] * 0.82f;
  w.setColor({0.66f, 0.36f, 0.22f, 1});
  w.ragged({0, 5.0f, 0}, upper, sides, 9.0f, 0.95f, false);
  float top[sides];
  for (int i = 0; i < sides; ++i) top[i] = upper[i] * 0.95f;
  w.setColor({0.78f, 0.52f, 0.34f, 1});
  w.ragged({0, 14.0f, 0}, top, sides, 6.0f, 0.92f, true);
}

void skyscraper(SceneryContext& c, const Site& site) {
  // A map of plain blocks has no façade pictures; its tower is painted.
  const auto& facade = c.materials.facades.empty() ? c.materials.painted : c.materials.facades.front();
  MeshWriter w = site.writer(c, facade);
  w.setColor(c.map.look.night ? Color{0.85f, 0.9f, 1.0f, 1} : Color{0.75f, 0.82f, 0.92f, 1});
  const float h = 90.0f, half = 11.0f;
  // Window pictures repeat every 24 units of the unscaled tower, so floors stay in scale.
  w.box({0, h * 0.3f, 0}, {half * 2, h * 0.6f + 2, half * 2}, 24.0f / site.s, MeshWriter::SIDES);
  // Box sizes are divided before the site's scale applies. At scale 2 the unit is 12, so the
  // lowest block's 22-unit side gets 1.83 repeats across 44 drawn units, 24 for each.
  w.box({0, h * 0.75f, 0}, {half * 1.5f, h * 0.3f, half * 1.5f}, 24.0f / site.s, MeshWriter::SIDES);
  w.box({0, h * 0.95f, 0}, {half, h * 0.1f, half}, 24.0f / site.s, MeshWriter::SIDES);
  MeshWriter r = site.writer(c, c.materials.roof);
  r.setColor({0.3f, 0.32f, 0.36f, 1});
  // The walls are written without tops, so thin plates in the roof material close them at 55, 81
  // and 90. These heights follow the wall boxes and must change with them.
  r.box({0, h * 0.6f + 1, 0}, {half * 2, 0.01f, half * 2}, 0, MeshWriter::TOP);
  r.box({0, h * 0.9f, 0}, {half * 1.5f, 0.01f, half * 1.5f}, 0, MeshWriter::TOP);
  r.box({0, h, 0}, {half, 0.01f, half}, 0, MeshWriter::TOP);
  MeshWriter spire = site.writer(c, c.map.look.night ? c.materials.glow : c.materials.painted);
  spire.setColor(c.map.look.night ? Color{0.9f, 0.95f, 1, 1} : Color{0.7f, 0.72f, 0.75f, 1});
  spire.prism({0, h, 0}, 0.8f, 0.1f, 22.0f, 6);
}

void temple(SceneryContext& c, const Site& site) {
  MeshWriter w = site.writer(c, c.materials.painted);
  w.setColor({0.7f, 0.68f, 0.62f, 1});
  w.box({0, 0.75f, 0}, {34, 1.5f, 24});
  w.setColor({0.92f, 0.8f, 0.45f, 1});
  w.box({0, 5.5f, 0}, {24, 8, 14});
  w.setColor({0.7f, 0.15f, 0.1f, 1});
  // The columns stand in one row on the +z side, from the plinth's top at 1.5 to the roof's foot
  // at 9.5.
  for (int i = 0; i < 7; ++i) w.prism({-15.0f + 5.0f * static_cast<float>(i), 1.5f, 9.5f}, 0.5f, 0.5f, 8.0f, 6);
  MeshWriter roof = site.writer(c, c.materials.roof);
  roof.setColor({0.32f, 0.24f, 0.18f, 1});
  // Two stacked hipped roofs.
  roof.prism({0, 9.5f, 0}, 24.0f, 14.0f, 3.5f, 4, true, 45);
  // Radii reach the corners, so this roof's half width is about 8.5 and it rests within the lower
  // roof's top, which is about 9.9.
  roof.prism({0, 13.0f, 0}, 12.0f, 4.0f, 4.0f, 4, true, 45);
}

}  // namespace

// Gives half extents along the site's own x and z, before yaw. A kind without a branch, such as
// the pagoda, keeps 9 by 9. The tower formulas repeat the foot widths of their builders plus 1: a
// lattice tower of 60 gets 0.2 * 60 + 1 = 13.
Vector2 landmarkReach(const LandmarkData& mark) {
  const std::string& kind = mark.kind;
  Vector2 reach{9, 9};  // at scale 1
  if (kind == "mesa") reach = {45, 45};
  else if (kind == "latticeTower") reach = Vector2{1, 1} * (0.2f * towerHeight(mark, 60) + 1);
  else if (kind == "broadcastTower") reach = {15, 15};
  else if (kind == "steppedTower") reach = Vector2{1, 1} * (0.09f * towerHeight(mark, 90) + 1);
  else if (kind == "arch") reach = {16, 8};
  else if (kind == "temple") reach = {18, 13};
  else if (kind == "skyscraper") reach = {12, 12};
  else if (kind == "billboard") reach = {9, 2};
  else if (kind == "casinoStrip") reach = {160, 26};
  else if (kind == "moonBridge") reach = {38, 5};
  else if (kind == "waterTower") reach = {8, 8};
  return reach * mark.scale;
}

// Goes through the marks in map order. The order matters, since mesas and casino strips draw from
// the shared c.rng.
void buildLandmarks(SceneryContext& c) {
  for (const LandmarkData& mark : c.map.look.landmarks) {
    Site site{mark.position, mark.yawDegrees, mark.scale};
    // A bridge stands on the water; everything else on the ground.
    site.base.y = mark.kind == "moonBridge" ? c.index.riverLevel(mark.position)
                                            : c.terrain.height(mark.position.x, mark.position.z) - 0.5f;
    // The ground is taken before the kind is looked at, so an unknown kind reserves the default
    // area and draws nothing.
    c.footprints.take(mark.position, mark.yawDegrees, landmarkReach(mark));
    if (mark.kind == "pagoda") pagoda(c, site);
    else if (mark.kind == "arch") arch(c, site);
    else if (mark.kind == "latticeTower") latticeTower(c, site, towerHeight(mark, 60), towerColor(mark, {0.36f, 0.3f, 0.24f, 1}), nullptr);
    else if (mark.kind == "steppedTower") steppedTower(c, site, towerHeight(mark, 90), towerColor(mark, {0.75f, 0.72f, 0.66f, 1}));
    else if (mark.kind == "broadcastTower") broadcastTower(c, site);
    else if (mark.kind == "mesa") mesa(c, site);
    else if (mark.kind == "skyscraper") skyscraper(c, site);
    else if (mark.kind == "temple") temple(c, site);
    else if (mark.kind == "billboard") billboard(c, site);
    else if (mark.kind == "casinoStrip") casinoStrip(c, site);
    else if (mark.kind == "moonBridge") moonBridge(c, site);
    else if (mark.kind == "waterTower") waterTower(c, site);
  }
}

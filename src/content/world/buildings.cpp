// Rows of city blocks beside the roads, in the manner the map's look gives: neon-hung towers,
// narrow shophouses with balconies, stepped towers with water tanks, plain sheds, eaved roofs,
// stone blocks under slate roofs.
#include <algorithm>
#include <cmath>

#include "content/world/road_builder.h"
#include "content/world/scenery.h"

namespace {

constexpr float FACADE_REPEAT = 24.0f;  // units of wall per repeat of a window picture
constexpr float ROW_GAP = 6.0f;         // lane behind a row of blocks
constexpr float FOOT = 3.0f;            // height of the shaded band at a wall's foot
constexpr float FOOT_SHADE = 0.45f;     // brightness at the very foot
constexpr float BALCONY_THICKNESS = 0.25f;
constexpr float AWNING_THICKNESS = 0.15f;

Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
Color scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

struct Block {
  Vector3 base;  // centre of the footprint at ground level
  float yaw = 0;
  float width = 0, depth = 0, height = 0;  // x, z, y in the block's frame; +z faces the road
  Color color;
  int row = 0;
};

void neonSigns(SceneryContext& c, const Block& b, const Matrix4x4& frame) {
  const NeonData& neon = c.map.look.neon;
  if (!neon.enabled || neon.colors.empty()) return;
  MeshWriter g = c.batch.at(c.materials.glow, b.base, 0);
  g.setTransform(frame);
  const int signs = b.row == 0 ? c.rng.range(1, 4) : c.rng.range(0, 2);
  for (int i = 0; i < signs; ++i) {
    g.setColor(neon.colors[static_cast<size_t>(c.rng.range(0, static_cast<int>(neon.colors.size())))]);
    if (c.rng.chance(0.6f)) {
      // A tall sign standing off the front.
      float h = std::min(b.height * 0.6f, c.rng.range(6.0f, 18.0f));
      float x = c.rng.range(-b.width * 0.4f, b.width * 0.4f);
      float y = c.rng.range(4.0f, std::max(4.5f, b.height - h - 1.0f));
      g.box({x, y + h * 0.5f, b.depth * 0.5f + 0.6f}, {1.4f, h, 0.3f});
    } else {
      // A band across the front.
      float y = c.rng.range(3.0f, std::max(3.5f, b.height * 0.7f));
      g.box({0, y, b.depth * 0.5f + 0.15f}, {b.width * 0.8f, c.rng.range(0.8f, 2.0f), 0.2f});
    }
  }
  if (b.height > 40 && c.rng.chance(0.5f)) {
    // Light along the roof's edge.
    g.setColor(neon.colors[static_cast<size_t>(c.rng.range(0, static_cast<int>(neon.colors.size())))]);
    g.box({0, b.height + 0.2f, b.depth * 0.5f}, {b.width, 0.4f, 0.4f});
    g.box({0, b.height + 0.2f, -b.depth * 0.5f}, {b.width, 0.4f, 0.4f});
  }
}

void addBlock(SceneryContext& c, const BuildingsData& data, const Block& b) {
  const Matrix4x4 frame = placement(b.base, b.yaw);
  const float sink = 2.0f;  // below the ground, so slopes never show a gap
  c.solids.box(b.base - Vector3{0, sink, 0}, b.yaw, {b.width, b.height + sink, b.depth});
  const auto& facades = c.materials.facades;
  const int pick = c.rng.range(0, std::max(1, static_cast<int>(facades.size())));
  const auto& wallMaterial = data.plain || facades.empty() ? c.materials.painted : facades[static_cast<size_t>(pick)];
  const bool mansard = data.roof == "mansard", eaves = data.roof == "eaves";
  const Color roof = mansard ? Color{0.33f, 0.36f, 0.42f, 1} : eaves ? Color{0.25f, 0.3f, 0.28f, 1} : scaled(b.color, 0.55f);
  MeshWriter walls = c.batch.at(wallMaterial, b.base);
  walls.setTransform(frame);
  walls.setColor(c.map.look.night && !data.plain ? mix(b.color, Color::white(), 0.5f) : b.color);
  MeshWriter top = c.batch.at(c.materials.roof, b.base);
  top.setTransform(frame);
  top.setColor(roof);

  float h = b.height, w = b.width, d = b.depth;
  // The foot of the wall in its own band, darkened toward the ground: the light the street
  // never gets. Only the row on the street shows its foot; the rows behind save the faces.
  const float foot = b.row == 0 ? std::min(FOOT, h * 0.5f) : -sink;
  if (b.row == 0) {
    const size_t footFrom = walls.data().colors.size();
    walls.box({0, (foot - sink) * 0.5f, 0}, {w, foot + sink, d}, FACADE_REPEAT, MeshWriter::SIDES, -sink);
    std::vector<Color>& colors = walls.data().colors;
    const std::vector<Vector3>& points = walls.data().vertices;
    for (size_t i = footFrom; i < colors.size(); ++i)
      if (points[i].y < b.base.y + foot * 0.5f) colors[i] = scaled(colors[i], FOOT_SHADE);
  }
  if (data.setbacks && h > 70) {
    // Two set-backs on the way up.
    float h1 = h * 0.55f, h2 = h * 0.8f;
    walls.box({0, (h1 + foot) * 0.5f, 0}, {w, h1 - foot, d}, FACADE_REPEAT, MeshWriter::SIDES, foot);
    top.box({0, h1, 0}, {w, 0.01f, d}, 0, MeshWriter::TOP);
    walls.box({0, (h1 + h2) * 0.5f, 0}, {w * 0.8f, h2 - h1, d * 0.8f}, FACADE_REPEAT, MeshWriter::SIDES, h1);
    top.box({0, h2, 0}, {w * 0.8f, 0.01f, d * 0.8f}, 0, MeshWriter::TOP);
    walls.box({0, (h2 + h) * 0.5f, 0}, {w * 0.6f, h - h2, d * 0.6f}, FACADE_REPEAT, MeshWriter::SIDES, h2);
    top.box({0, h, 0}, {w * 0.6f, 0.01f, d * 0.6f}, 0, MeshWriter::TOP);
    if (c.rng.chance(0.4f)) {
      MeshWriter spire = c.batch.at(c.materials.painted, b.base);
      spire.setTransform(frame);
      spire.setColor({0.6f, 0.6f, 0.62f, 1});
      spire.cone({0, h, 0}, w * 0.12f, h * 0.15f, 4);
    }
  } else {
    walls.box({0, (h + foot) * 0.5f, 0}, {w, h - foot, d}, FACADE_REPEAT, MeshWriter::SIDES, foot);
    top.box({0, h, 0}, {w, 0.01f, d}, 0, MeshWriter::TOP);
  }

  if (data.setbacks && h <= 70 && c.rng.chance(0.5f)) {
    // A water tank on legs.
    MeshWriter tank = c.batch.at(c.materials.painted, b.base);
    tank.setTransform(frame);
    tank.setColor({0.42f, 0.3f, 0.22f, 1});
    Vector3 at{c.rng.range(-w * 0.25f, w * 0.25f), h + 1.5f, c.rng.range(-d * 0.25f, d * 0.25f)};
    tank.prism(at, 1.6f, 1.6f, 3.0f, 8);
    tank.cone(at + Vector3{0, 3.0f, 0}, 1.8f, 1.2f, 8);
  }
  if (mansard) {
    // A slate storey sloping in from the cornice, with a ridge.
    MeshWriter slate = c.batch.at(c.materials.roof, b.base);
    slate.setTransform(frame);
    slate.setColor(roof);
    float in = 2.2f, rise = 3.5f;
    Vector3 a0{-w * 0.5f, h, -d * 0.5f}, a1{-w * 0.5f, h, d * 0.5f}, a2{w * 0.5f, h, d * 0.5f}, a3{w * 0.5f, h, -d * 0.5f};
    Vector3 b0{-w * 0.5f + in, h + rise, -d * 0.5f + in}, b1{-w * 0.5f + in, h + rise, d * 0.5f - in},
        b2{w * 0.5f - in, h + rise, d * 0.5f - in}, b3{w * 0.5f - in, h + rise, -d * 0.5f + in};
    // Corners as the box's faces take them: seen from the front, bottom-left first.
    slate.quad(a2, b2, b1, a1);  // front (+z)
    slate.quad(a0, b0, b3, a3);  // back
    slate.quad(a3, b3, b2, a2);  // +x
    slate.quad(a1, b1, b0, a0);  // -x
    slate.quad(b0, b1, b2, b3);  // flat top
    // Dormers on the front slope.
    MeshWriter stone = c.batch.at(c.materials.painted, b.base);
    stone.setTransform(frame);
    stone.setColor(scaled(b.color, 0.9f));
    for (float x = -w * 0.5f + 3.0f; x < w * 0.5f - 2.5f; x += 4.0f) stone.box({x, h + 1.2f, d * 0.5f - 1.0f}, {1.2f, 1.6f, 1.0f});
  }
  if (eaves) {
    // A hipped roof reaching out past the walls.
    MeshWriter tiles = c.batch.at(c.materials.roof, b.base);
    tiles.setTransform(frame);
    tiles.setColor(roof);
    float over = 1.5f, rise = std::min(w, d) * 0.35f;
    Vector3 a0{-w * 0.5f - over, h - 0.8f, -d * 0.5f - over}, a1{-w * 0.5f - over, h - 0.8f, d * 0.5f + over},
        a2{w * 0.5f + over, h - 0.8f, d * 0.5f + over}, a3{w * 0.5f + over, h - 0.8f, -d * 0.5f - over};
    float ridge = std::max(w - d, 0.0f) * 0.5f;
    Vector3 r0{-ridge, h + rise, 0}, r1{ridge, h + rise, 0};
    tiles.quad(a2, r1, r0, a1);  // front slope
    tiles.quad(a0, r0, r1, a3);  // back slope
    tiles.triangle(a3, r1, a2);  // hips
    tiles.triangle(a1, r0, a0);
    tiles.quad(a1, a0, a3, a2);  // underside of the eaves
  }
  if (data.balconies) {
    // The balconies are most of a shophouse street's triangles and thin: far off they go.
    {
      const DetailThickness thin(c.batch, BALCONY_THICKNESS);
      MeshWriter slabs = c.batch.at(c.materials.painted, b.base);
      slabs.setTransform(frame);
      slabs.setColor(scaled(b.color, 0.75f));
      for (float y = 3.5f; y < h - 1.0f; y += 3.2f)
        slabs.box({0, y, d * 0.5f + 0.5f}, {w * 0.9f, BALCONY_THICKNESS, 1.0f});
    }
    // A shop awning over the street: at the chase camera's height it shows edge on, as thin
    // as a balcony.
    const DetailThickness thin(c.batch, AWNING_THICKNESS);
    MeshWriter awning = c.batch.at(c.materials.painted, b.base);
    awning.setTransform(frame);
    awning.setColor(scaled(b.color, 0.6f));
    awning.box({0, 2.8f, d * 0.5f + 1.0f}, {w * 0.95f, AWNING_THICKNESS, 2.0f});
  }
  if (data.neon) neonSigns(c, b, frame);
  if (!data.plain && data.roof == "flat" && h > 30 && c.rng.chance(0.35f)) {
    // Plant on the roof.
    MeshWriter kit = c.batch.at(c.materials.painted, b.base);
    kit.setTransform(frame);
    kit.setColor({0.45f, 0.45f, 0.47f, 1});
    kit.box({c.rng.range(-w * 0.3f, w * 0.3f), h + 1.0f, c.rng.range(-d * 0.3f, d * 0.3f)}, {w * 0.3f, 2.0f, d * 0.3f});
    if (c.rng.chance(0.5f)) kit.box({w * 0.3f, h + 4.0f, -d * 0.3f}, {0.3f, 8.0f, 0.3f});
  }
}

}  // namespace

void buildBuildings(SceneryContext& c) {
  const BuildingsData& data = c.map.look.buildings;
  if (data.density <= 0 || data.palette.empty() || (c.materials.facades.empty() && !data.plain)) return;
  const float spacing = 100.0f / data.density;
  const float rowDepth = data.maxWidth * 1.1f + ROW_GAP;

  for (int row = 0; row < data.rows; ++row) {
    // Shophouses stand wall to wall along the street; other blocks keep their spacing.
    const float rowSpacing = data.balconies ? (data.minWidth + data.maxWidth) * 0.5f : spacing * (row == 0 ? 1.0f : 1.15f);
    forEachRoadside(c.map, rowSpacing, c.rng, [&](const RoadsideSpot& spot) {
      Block b;
      b.row = row;
      b.width = c.rng.range(data.minWidth, data.maxWidth);
      b.depth = data.balconies ? c.rng.range(12.0f, 20.0f) : b.width * c.rng.range(0.8f, 1.4f);
      float t = std::pow(c.rng.value(), data.tallShare);
      // Rows behind stand taller, so the skyline rises away from the road.
      float rowBoost = 1.0f + 0.25f * static_cast<float>(row);
      b.height = std::min(data.maxHeight * 1.3f, (data.minHeight + (data.maxHeight - data.minHeight) * t) * rowBoost);
      b.color = data.palette[static_cast<size_t>(c.rng.range(0, static_cast<int>(data.palette.size())))];
      b.color = scaled(b.color, c.rng.range(0.85f, 1.1f));
      b.yaw = spot.facingRoadYaw;
      float offset = pavementOuterOffset(c.map, spot.road) + data.setback + rowDepth * static_cast<float>(row) + b.depth * 0.5f;
      Vector3 at = spot.roadPoint + spot.outward * offset;
      Vector2 half{b.width * 0.5f, b.depth * 0.5f};
      if (!clearOfRoads(c.map, c.index, at, b.yaw, half, data.setback * 0.5f)) return;
      // A little room round each block, so neighbours never share a wall exactly.
      if (!c.footprints.take(at, b.yaw, half + Vector2{0.3f, 0.3f})) return;
      b.base = {at.x, c.terrain.height(at.x, at.z), at.z};
      addBlock(c, data, b);
    });
  }
}

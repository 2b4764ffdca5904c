/*
 * Works out the height of the land and turns it into meshes. Terrain::height answers for a single
 * point from the nearest road and the rivers; buildGround samples it once per grid corner, then
 * writes each cell both as a drawn quad and as collider triangles. A flat frame carries the ground
 * to the horizon, and each river gets a water strip of its own. Terrain keeps references to the
 * map and the road index, so both must outlive it.
 */
#include "content/world/terrain.h"

#include <algorithm>
#include <cmath>

#include "content/world/world_random.h"

namespace {

constexpr float MARGIN = 350.0f;         // ground beyond the map's box
constexpr float CELL = 16.0f;            // ground mesh cell
constexpr float EMBANKMENT_SLOPE = 0.3f; // drop per unit away from the pavement
constexpr float UNDER_PAVEMENT = 0.45f;  // ground below the road surface under the pavement
constexpr float BANK_WIDTH = 12.0f;      // river bank, from the water's edge up to the ground
constexpr float RIVER_DEPTH = 2.5f;      // bed below the water level
constexpr float FAR_REACH = 6000.0f;     // flat ground out to the horizon
constexpr float GROUND_TILE = 10.0f;

// Eases from 0 to 1 with no slope at either end, so a bank joins the ground and the bed without a
// crease; 0.25 gives about 0.16. Input outside 0 to 1 is clamped.
float smooth(float t) {
  t = Mathf::clamp01(t);
  return t * t * (3 - 2 * t);
}

}  // namespace

Terrain::Terrain(const MapData& map, const RoadIndex& index) : map_(map), index_(index) {
  // Half the width of the widest road. height adds it to its search radius, so a broad road is
  // still found from beyond its pavement.
  for (const RoadData& r : map.roads) widest_ = std::max(widest_, r.width * 0.5f);
  minX_ = -MARGIN;
  minZ_ = -MARGIN;
  maxX_ = map.worldEnd.x + MARGIN;
  maxZ_ = map.worldEnd.z + MARGIN;
  for (const LandmarkData& l : map.look.landmarks) {
    // At scale 1 this keeps 110 units of ground on each side of the landmark, at scale 2 it keeps
    // 170.
    float reach = 60.0f * l.scale + 50.0f;
    minX_ = std::min(minX_, l.position.x - reach);
    minZ_ = std::min(minZ_, l.position.z - reach);
    maxX_ = std::max(maxX_, l.position.x + reach);
    maxZ_ = std::max(maxZ_, l.position.z + reach);
  }
  // Whole cells.
  minX_ = std::floor(minX_ / CELL) * CELL;
  minZ_ = std::floor(minZ_ / CELL) * CELL;
  maxX_ = std::ceil(maxX_ / CELL) * CELL;
  maxZ_ = std::ceil(maxZ_ / CELL) * CELL;
}

float Terrain::height(float x, float z) const {
  const Vector3 p{x, 0, z};
  float h = BASE;
  RoadIndex::Nearest n = index_.nearest(p, widest_ + 60.0f);
  // A bridge raises no embankment, so the ground beneath it stays low and leaves the gap open.
  if (n.road >= 0 && !n.onBridge) {
    float beyond = n.distance - pavementOuterOffset(map_, n.road);
    float top = n.height - UNDER_PAVEMENT;
    // With the road at height 5 the ground is 4.55 under the pavement and 1.55 ten units past its
    // edge. About 16 units out the slope falls below BASE, and the max below takes over.
    float embankment = beyond <= 0 ? top : top - beyond * EMBANKMENT_SLOPE;
    h = std::max(h, embankment);
  }
  if (!map_.look.rivers.empty()) {
    float rc = index_.riverClearance(p);
    if (rc < BANK_WIDTH) {
      float level = index_.riverLevel(p);
      float edge = level - 0.6f;
      // Clearance is negative inside the river. Both branches give edge at zero clearance, so bank
      // and bed meet without a step. With the water level at 0, the ground is at -0.6 on the
      // shoreline, -1.55 four units in and -2.5 from eight units on.
      if (rc >= 0)
        h = Mathf::lerpUnclamped(edge, h, smooth(rc / BANK_WIDTH));
      else
        h = Mathf::lerpUnclamped(edge, level - RIVER_DEPTH, smooth(-rc / 8.0f));
    }
  }
  return h;
}

void buildGround(const MapData& map, const Terrain& terrain, const WorldMaterials& materials, WorldBatch& batch,
                 GroundOutput& out) {
  // The bounds are whole multiples of CELL, so rounding only removes float error: -352 to 1008
  // gives 85 cells, which need 86 corners.
  const int nx = static_cast<int>(std::lround((terrain.maxX() - terrain.minX()) / CELL));
  const int nz = static_cast<int>(std::lround((terrain.maxZ() - terrain.minZ()) / CELL));
  std::vector<float> heights(static_cast<size_t>((nx + 1) * (nz + 1)));
  std::vector<float> shades(heights.size());
  // Seeded from the length of the name alone, so the shading repeats on every load.
  WorldRandom rng(static_cast<uint64_t>(map.name.size()) * 7919u + 11u);
  for (int i = 0; i <= nx; ++i)
    for (int k = 0; k <= nz; ++k) {
      // k runs fastest, nz + 1 entries per step of i; corner and shadeAt must use the same
      // formula.
      size_t at = static_cast<size_t>(i * (nz + 1) + k);
      heights[at] = terrain.height(terrain.minX() + static_cast<float>(i) * CELL, terrain.minZ() + static_cast<float>(k) * CELL);
      // A little unevenness in the colour, so the ground is not one flat sheet.
      shades[at] = 0.88f + 0.16f * rng.value();
    }
  auto corner = [&](int i, int k) {
    size_t at = static_cast<size_t>(i * (nz + 1) + k);
    return Vector3{terrain.minX() + static_cast<float>(i) * CELL, heights[at], terrain.minZ() + static_cast<float>(k) * CELL};
  };
  auto uv = [](const Vector3& p) { return Vector2{p.x / GROUND_TILE, p.z / GROUND_TILE}; };
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      Vector3 a = corner(i, k), b = corner(i, k + 1), c = corner(i + 1, k + 1), d = corner(i + 1, k);
      MeshWriter w = batch.at(materials.ground, (a + c) * 0.5f);
      // Per-corner shade: two triangles so each corner keeps its own colour.
      auto shadeAt = [&](int ii, int kk) {
        float s = shades[static_cast<size_t>(ii * (nz + 1) + kk)];
        return Color{s, s, s, 1};
      };
      MeshData& data = w.data();
      // Taken before the quad is added, so it points at the first of the four colours the quad
      // appends.
      size_t first = data.colors.size();
      w.quad(a, b, c, d, uv(a), uv(b), uv(c), uv(d));
      // A discarding writer stores no colours, so there would be nothing to index.
      if (w.keeps()) {
        data.colors[first] = shadeAt(i, k);
        data.colors[first + 1] = shadeAt(i, k + 1);
        data.colors[first + 2] = shadeAt(i + 1, k + 1);
        data.colors[first + 3] = shadeAt(i + 1, k);
      }
      // Goes straight to the collider and not through the batch, so a headless world still has
      // ground to drive on.
      out.collider.quad(a, b, c, d);
    }
  // Flat ground from the mesh's edge out to the horizon, as a frame around it.
  const float y = Terrain::BASE;
  const float x0 = terrain.minX(), x1 = terrain.maxX(), z0 = terrain.minZ(), z1 = terrain.maxZ();
  const float X0 = x0 - FAR_REACH, X1 = x1 + FAR_REACH, Z0 = z0 - FAR_REACH, Z1 = z1 + FAR_REACH;
  // The four strips are filed under one point past the frame's far corner, which keeps them out of
  // the batch cells of the detailed ground.
  auto far = [&](float ax, float az, float bx, float bz) {
    Vector3 a{ax, y, az}, b{ax, y, bz}, c{bx, y, bz}, d{bx, y, az};
    MeshWriter w = batch.at(materials.ground, Vector3{X1 + 1, 0, Z1 + 1});
    w.quad(a, b, c, d, uv(a), uv(b), uv(c), uv(d));
  };
  // West and east take the full depth including the corners; south and north fill only the width
  // between them, so no strips overlap.
  far(X0, Z0, x0, Z1);  // west
  far(x1, Z0, X1, Z1);  // east
  far(x0, Z0, x1, z0);  // south
  far(x0, z1, x1, Z1);  // north

  for (const RiverData& river : map.look.rivers) {
    if (river.points.size() < 2) continue;
    MeshData data;
    MeshWriter w(data);
    float s = 0;
    for (size_t i = 0; i + 1 < river.points.size(); ++i) {
      Vector3 a = river.points[i], b = river.points[i + 1];
      // The direction at a point runs from its previous to its next neighbour, clamped at the
      // river's ends. The end of one segment and the start of the next thus get the same sideways
      // vector, and the strip has no gaps at bends.
      Vector3 ta = river.points[i + 1] - river.points[i == 0 ? 0 : i - 1];
      Vector3 tb = river.points[std::min(i + 2, river.points.size() - 1)] - river.points[i];
      // Reaches half a bank width past the water's edge, so the rising bank cuts the waterline: a
      // river 20 wide gets a strip 32 wide.
      Vector3 ra = Vector3::cross(Vector3::up(), Vector3{ta.x, 0, ta.z}).normalized() * (river.width * 0.5f + BANK_WIDTH * 0.5f);
      Vector3 rb = Vector3::cross(Vector3::up(), Vector3{tb.x, 0, tb.z}).normalized() * (river.width * 0.5f + BANK_WIDTH * 0.5f);
      float len = Vector3::distance(a, b);
      // About one ripple picture every 12 units.
      float across = (river.width + BANK_WIDTH) / 12.0f;
      float vA = s / 12.0f, vB = (s + len) / 12.0f;
      w.quad(a - ra, b - rb, b + rb, a + ra, {0, vA}, {0, vB}, {across, vB}, {across, vA});
      s += len;
    }
    out.water.push_back(std::make_shared<Mesh>(std::move(data)));
  }
}

/*
 * Turns each road's sampled centreline into geometry, one segment between neighbouring samples at
 * a time. For every segment it lays tarmac, then kerb, pavement and skirt on both sides, leaving
 * out pieces that would lie on another road, and adds an underside and piers where the segment is
 * on a bridge. Visible quads go to the world batch by material, while the bands are also copied as
 * bare triangles for collision and, on roads opponents drive, for navigation. Road 0 is the
 * circuit and is treated differently from the side roads throughout.
 */
#include "content/world/road_builder.h"

#include <algorithm>
#include <cmath>

#include "content/data/road_geometry.h"

namespace {

constexpr float DASH_PERIOD = 12.0f;    // one repeat of the tarmac picture along the road
constexpr float KERB_PERIOD = 3.0f;     // one pair of kerb stripes
constexpr float PAVEMENT_TILE = 2.5f;
// A pier stands at each multiple of this distance along the road that falls on a bridge, not at a
// distance counted from the bridge's start.
constexpr float PIER_SPACING = 24.0f;

// Whether a point of road `self` lies on another road's tarmac (widened by margin).
bool onOtherRoad(const MapData& map, const RoadIndex& index, int self, const Vector3& p, float margin) {
  // The search has to reach as far as the widest road could extend, or a wide road with a distant
  // centreline would be missed. With roads 12 and 8 wide and a margin of 0.5 the radius is 6 + 0.5
  // + 1 = 7.5. A negative margin narrows the other road instead, but never shrinks the search.
  float widest = 0;
  for (const RoadData& r : map.roads) widest = std::max(widest, r.width * 0.5f);
  RoadIndex::Nearest n = index.nearest(p, widest + std::max(margin, 0.0f) + 1.0f, self);
  return n.road >= 0 && n.distance < map.halfWidth(n.road) + margin;
}

// Working context for one road: it owns nothing and only borrows the map, batch and outputs, so it
// must not outlive the buildRoads call that makes it. The lift goes into every height through
// at().
struct Strip {
  const MapData& map;
  const RoadIndex& index;
  const WorldMaterials& materials;
  WorldBatch& batch;
  RoadSurfaces& out;
  int road;
  float lift;

  Vector3 at(const RoadSample& s, float offset, float height) const { return surfacePoint(s, offset, height + lift); }

  // A flat band between offsets o0 < o1 from sample a to b, seen from above.
  void band(const std::shared_ptr<Material>& material, const RoadSample& a, const RoadSample& b, float o0, float o1,
            float height, Vector2 uvA0, Vector2 uvB0, Vector2 uvB1, Vector2 uvA1, bool navigable) {
    Vector3 p0 = at(a, o0, height), p1 = at(b, o0, height), p2 = at(b, o1, height), p3 = at(a, o1, height);
    // The middle of the quad's diagonal tells the batch where in the world the piece belongs.
    MeshWriter w = batch.at(material, (p0 + p2) * 0.5f);
    w.quad(p0, p1, p2, p3, uvA0, uvB0, uvB1, uvA1);
    // Every band can be collided with, pavement included; only those flagged navigable also reach
    // the navigation mesh.
    out.road.quad(p0, p1, p2, p3);
    if (navigable) out.navigation.quad(p0, p1, p2, p3);
  }

  // The pavement's outer edge dropping out of sight, facing away from the road.
  void skirt(const RoadSample& a, const RoadSample& b, float offset, int side, float sA, float sB) {
    Vector3 aTop = at(a, offset, RoadLevels::VERGE), bTop = at(b, offset, RoadLevels::VERGE);
    Vector3 aLow = aTop - Vector3{0, RoadLevels::SKIRT_DEPTH, 0}, bLow = bTop - Vector3{0, RoadLevels::SKIRT_DEPTH, 0};
    MeshWriter w = batch.at(materials.verge, (aTop + bLow) * 0.5f);
    float u0 = sA / PAVEMENT_TILE, u1 = sB / PAVEMENT_TILE, v = RoadLevels::SKIRT_DEPTH / PAVEMENT_TILE;
    // The corner order is mirrored between the sides, because a quad shows only the face whose
    // corners run clockwise. Using one order for both would turn one skirt toward the road.
    if (side > 0)
      w.quad(aLow, aTop, bTop, bLow, {u0, 0}, {u0, v}, {u1, v}, {u1, 0});
    else
      w.quad(bLow, bTop, aTop, aLow, {u1, 0}, {u1, v}, {u0, v}, {u0, 0});
  }
};

void bridgeSpan(const MapData& map, const RoadIndex& index, const WorldMaterials& materials, WorldBatch& batch,
                int road, const RoadSample& a, const RoadSample& b, float outer, bool pier) {
  const Color stone = map.barriers.color;
  Vector3 a0 = surfacePoint(a, -outer, -RoadLevels::SKIRT_DEPTH), a1 = surfacePoint(a, outer, -RoadLevels::SKIRT_DEPTH);
  Vector3 b0 = surfacePoint(b, -outer, -RoadLevels::SKIRT_DEPTH), b1 = surfacePoint(b, outer, -RoadLevels::SKIRT_DEPTH);
  MeshWriter w = batch.at(materials.painted, (a0 + b1) * 0.5f);
  w.setColor({stone.r * 0.8f, stone.g * 0.8f, stone.b * 0.8f, 1});
  // Underside, seen from below.
  w.quad(a1, b1, b0, a0);
  if (!pier) return;
  // The pier's foot goes 4 units under the water level. Without rivers the level is 0, so the foot
  // is at -4.
  float bottom = index.riverLevel(a.position) - 4.0f;
  float top = a.position.y - RoadLevels::SKIRT_DEPTH;
  // Where the deck is this close to the foot, or below it, a box would be a sliver or inverted.
  if (top - bottom < 0.5f) return;
  w.setColor(stone);
  // Set only now, since the underside above is given in world coordinates. The origin is at y 0,
  // so the box heights below remain world heights while x and z turn with the road.
  w.setTransform(placement({a.position.x, 0, a.position.z}, headingYawDegrees(a)));
  float width = map.halfWidth(road) * 1.2f;
  w.box({0, (top + bottom) * 0.5f, 0}, {width, top - bottom, 2.2f});
  // A wider cap across the full deck; with its centre 0.4 below the top and a height of 0.8, it
  // ends flush with the underside.
  w.box({0, top - 0.4f, 0}, {outer * 2.0f, 0.8f, 2.6f});
}

}  // namespace

// Each quad brings four vertices of its own, so the indices start at the current count: a second
// quad gets 4, 5, 6 and 4, 6, 7.
void TriangleSoup::quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void TriangleSoup::box(const Vector3& foot, float yawDegrees, const Vector3& size) {
  const float yaw = yawDegrees * Mathf::Deg2Rad;
  const Vector3 x = Vector3{std::cos(yaw), 0, -std::sin(yaw)} * (size.x * 0.5f);
  const Vector3 z = Vector3{std::sin(yaw), 0, std::cos(yaw)} * (size.z * 0.5f);
  const Vector3 y{0, size.y, 0};
  const Vector3 b[4] = {foot - x - z, foot + x - z, foot + x + z, foot - x + z};
  // Walls go round the base, each joining a corner to the next, ordered to face outward. The top
  // and the bottom below run in opposite directions for the same reason.
  for (int i = 0; i < 4; ++i) {
    const Vector3& p = b[i];
    const Vector3& q = b[(i + 1) % 4];
    quad(p, p + y, q + y, q);
  }
  quad(b[0] + y, b[3] + y, b[2] + y, b[1] + y);
  quad(b[0], b[1], b[2], b[3]);
}

float pavementOuterOffset(const MapData& map, int road) {
  return barrierCentreOffset(map, road) + map.barriers.thickness * 0.5f + RoadLevels::PAVEMENT_BEYOND_BARRIER;
}

void buildRoads(const MapData& map, const RoadIndex& index, const WorldMaterials& materials, WorldBatch& batch,
                RoadSurfaces& out) {
  const float kerbWidth = std::max(map.look.kerbWidth, 0.0f);
  for (int r = 0; r < static_cast<int>(map.roads.size()); ++r) {
    const Centreline& line = map.centrelines[static_cast<size_t>(r)];
    const RoadData& data = map.roads[static_cast<size_t>(r)];
    const size_t n = line.samples.size();
    if (n < 2) continue;
    // A closed road has one more segment, from the last sample back to the first.
    const size_t segments = line.closed ? n : n - 1;
    const float hw = data.width * 0.5f;
    const float kerbOuter = hw + kerbWidth;
    // Leaves at least half a unit of pavement even if a broad kerb reaches past the barrier's
    // offset.
    const float outer = std::max(pavementOuterOffset(map, r), kerbOuter + 0.5f);
    Strip strip{map, index, materials, batch, out, r, r == 0 ? 0.0f : RoadLevels::SIDE_ROAD_LIFT};
    const auto& tarmac = r == 0 ? materials.road : materials.sideRoad;

    for (size_t i = 0; i < segments; ++i) {
      const RoadSample& a = line.samples[i];
      const RoadSample& b = line.samples[(i + 1) % n];
      const float sA = a.s;
      // The closing segment ends at sample 0, whose s belongs to the start of the lap. On a 1000
      // unit lap with its last sample at 995, the texture must run from 995 to 1000, not back to
      // the start.
      const float sB = (line.closed && i + 1 == n) ? line.length : b.s;
      const Vector3 mid = (a.position + b.position) * 0.5f;
      auto bandCentre = [&](float o0, float o1) { return surfacePoint(a, (o0 + o1) * 0.5f) * 0.5f + surfacePoint(b, (o0 + o1) * 0.5f) * 0.5f; };

      // A side road starts at the circuit's edge, so it never paints over the circuit's lines.
      if (r == 0 || !onOtherRoad(map, index, r, mid, -1.0f)) {
        float vA = sA / DASH_PERIOD, vB = sB / DASH_PERIOD;
        strip.band(tarmac, a, b, -hw, hw, 0, {0, vA}, {0, vB}, {1, vB}, {1, vA}, data.forOpponents);
      }
      for (int side = -1; side <= 1; side += 2) {
        // Both sides keep the lower offset first, as band needs. With a half width of 6 and a kerb
        // of 1, the right side is 6 to 7 and the left -7 to -6.
        float k0 = side > 0 ? hw : -kerbOuter, k1 = side > 0 ? kerbOuter : -hw;
        if (kerbWidth > 0 && !onOtherRoad(map, index, r, bandCentre(k0, k1), 0.5f)) {
          // Stripes run along the road: u follows s, v crosses the kerb.
          float uA = sA / KERB_PERIOD, uB = sB / KERB_PERIOD;
          strip.band(materials.kerb, a, b, k0, k1, RoadLevels::KERB, {uA, 0}, {uB, 0}, {uB, 1}, {uA, 1},
                     data.forOpponents);
        }
        float g0 = side > 0 ? kerbOuter : -outer, g1 = side > 0 ? outer : -kerbOuter;
        // Applies to the circuit too, so kerb, pavement and skirt open up where another road
        // joins.
        if (!onOtherRoad(map, index, r, bandCentre(g0, g1), 0.5f)) {
          float uA = sA / PAVEMENT_TILE, uB = sB / PAVEMENT_TILE;
          float v0 = g0 / PAVEMENT_TILE, v1 = g1 / PAVEMENT_TILE;
          strip.band(materials.verge, a, b, g0, g1, RoadLevels::VERGE, {v0, uA}, {v0, uB}, {v1, uB}, {v1, uA}, false);
        }
        float edge = outer * static_cast<float>(side);
        if (!onOtherRoad(map, index, r, bandCentre(edge, edge), 0.5f)) strip.skirt(a, b, edge, side, sA, sB);
      }

      bool bridge = false;
      // A segment counts only if it lies wholly inside one span: for a span from 100 to 140, the
      // segment from 98 to 102 gets no underside.
      for (const SpanData& span : data.bridges) bridge = bridge || (sA >= span.fromS && sB <= span.toS);
      if (bridge) {
        // True when the segment passes a multiple of the spacing: from 22 to 26 the quotient's
        // floor goes from 0 to 1, so a pier stands at the segment's start.
        bool pier = std::floor(sA / PIER_SPACING) != std::floor(sB / PIER_SPACING);
        bridgeSpan(map, index, materials, batch, r, a, b, outer, pier);
      }
    }
  }
}

// Laying the roadside props out: spots along both sides of every road at the map's density,
// kept behind the barriers and clear of each other.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/data/road_geometry.h"
#include "content/world/landmark_shapes.h"
#include "content/world/prop_shapes.h"
#include "content/world/road_builder.h"

namespace {

// A neon column on the pavement, its faces up and down the street.
void neonColumn(SceneryContext& c, const PropSpot& p) {
  neonSign(c, LandmarkSite{p.at - Vector3{0, 0.3f, 0}, p.spot.facingRoadYaw + 90.0f, 1.0f});
}

struct PropKind {
  const char* name;
  void (*build)(SceneryContext&, const PropSpot&);
  Vector2 half;     // ground it takes (half extents; x along the road)
  bool small;       // slim enough to stand on the pavement's edge
  float thickness;  // of its stoutest part (units): past halfPixelDistance of it, none shows; 0 = big
};

constexpr std::array<PropKind, 18> KINDS{{
    {"tree", tree, {1.2f, 1.2f}, false, 0},
    {"paintedTree", paintedTree, {1.6f, 1.6f}, false, 0},
    {"pine", pine, {1.6f, 1.6f}, false, 0},
    {"clippedTree", clippedTree, {1.6f, 1.6f}, false, 0},
    {"palm", palm, {1.2f, 1.2f}, false, 0},
    {"cactus", cactus, {1.2f, 1.2f}, false, 0},
    {"rock", rock, {2.0f, 2.0f}, false, 0},
    {"lamp", lamp, {0.4f, 0.4f}, true, 0.5f},
    {"twinLamp", twinLamp, {0.4f, 0.4f}, true, 0.3f},
    {"parisLamp", parisLamp, {0.4f, 0.4f}, true, 0.6f},
    {"lantern", lantern, {0.4f, 0.4f}, true, 0.7f},
    {"silkLantern", silkLantern, {0.4f, 0.4f}, true, 0.6f},
    {"vendingMachine", vendingMachine, {1.2f, 0.6f}, true, 0},
    {"hydrant", hydrant, {0.4f, 0.4f}, true, 0.5f},
    {"kiosk", kiosk, {1.1f, 1.1f}, false, 0},
    {"cab", cab, {2.4f, 1.0f}, false, 0},
    {"neonSign", neonColumn, {1.0f, 1.8f}, false, 0},
    {"wirePole", wirePole, {0.4f, 0.4f}, true, 0.6f},
}};

const PropKind* findKind(const std::string& name) {
  for (const PropKind& k : KINDS)
    if (name == k.name) return &k;
  return nullptr;
}

}  // namespace

bool claimRoadside(SceneryContext& c, const Vector3& at, int road, float yaw, Vector2 half, bool small) {
  const float barrierOuter = barrierCentreOffset(c.map, road) + c.map.barriers.thickness * 0.5f;
  // Props may stand on the pavement, but behind the barrier of every road near them.
  const float behindBarrier = barrierOuter - c.map.halfWidth(road) + 0.2f + (small ? 0.0f : half.x * 0.5f);
  if (c.index.clearance(at, behindBarrier + 1.0f) < behindBarrier) return false;
  if (!c.map.look.rivers.empty() && c.index.riverClearance(at) < 2.0f) return false;
  return c.footprints.take(at, yaw, half);
}

void buildProps(SceneryContext& c) {
  for (const PropData& prop : c.map.look.props) {
    const PropKind* kind = findKind(prop.kind);
    if (prop.density <= 0 || !kind) continue;
    const float spacing = 100.0f / prop.density;
    forEachRoadside(c.map, spacing, c.rng, [&](const RoadsideSpot& spot) {
      const float barrierOuter = barrierCentreOffset(c.map, spot.road) + c.map.barriers.thickness * 0.5f;
      const float offset = barrierOuter + std::max(prop.setback, 0.3f) + 0.4f;
      Vector3 at = spot.roadPoint + spot.outward * offset;
      if (!claimRoadside(c, at, spot.road, spot.facingRoadYaw, kind->half, kind->small)) return;
      // On the pavement the prop stands on the road's level; beyond it on the ground.
      at.y = offset <= pavementOuterOffset(c.map, spot.road) ? spot.roadPoint.y + RoadLevels::VERGE
                                                            : c.terrain.height(at.x, at.z);
      const DetailThickness detail(c.batch, kind->thickness);
      kind->build(c, PropSpot{prop, spot, at, c.rng.range(0.85f, 1.25f), offset});
    });
  }
}

// A city's look is its map file's: the world is built from what the look says, not from the
// city's name.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "content/data/road_geometry.h"
#include "content/world/road_index.h"
#include "content/world/scenery.h"
#include "content/world/static_world.h"
#include "world_fixture.h"

namespace {

// Builds static worlds from map data with an edited look and checks that the edit shows in the
// result. The first three tests take a copy of a loaded map, change its look, pass it to
// buildStaticWorld and read the material names or vertex colours back from the pieces. The last
// test builds no world: it measures the landmarks straight from the map data with a RoadIndex.
// Each test sets the assets directory before it asks WorldData for a map.
std::set<std::string> facadeMaterials(const StaticWorld& world) {
  std::set<std::string> names;
  for (const WorldPiece& piece : world.pieces)
    if (piece.material->name().rfind("facade_", 0) == 0) names.insert(piece.material->name());
  return names;
}

TEST(WorldLook, FacadesAreTheOnesTheLookNames) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  MapData map = WorldData::map(0);
  map.look.buildings.facades = {"facadeBrick"};
  // Comparing the whole set, not just looking for one name, also fails if a facade outside the
  // list slips in.
  EXPECT_EQ(facadeMaterials(*buildStaticWorld(map)), std::set<std::string>{"facade_facadeBrickNight"});
  // The same blocks under another name: the name alone changes nothing.
  map.name = "paris";
  map.look.night = false;
  EXPECT_EQ(facadeMaterials(*buildStaticWorld(map)), std::set<std::string>{"facade_facadeBrickDay"});
}

TEST(WorldLook, PlainBlocksUseNoFacadePicture) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  MapData map = WorldData::map(0);
  map.look.buildings.plain = true;
  map.look.buildings.facades.clear();
  // Tokyo's skyscraper stays: with no pictures it is painted.
  EXPECT_TRUE(facadeMaterials(*buildStaticWorld(map)).empty());
}

TEST(WorldLook, NewYorkParksItsCabsAtTheKerb) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  const MapData& map = WorldData::map(2);
  ASSERT_EQ(map.name, "newyork");
  // Counts vertices by colour window: {0.9, 0.7, 0.1} counts as 1, while white fails on green and
  // blue.
  auto yellowVertices = [](const StaticWorld& world) {
    int n = 0;
    for (const WorldPiece& piece : world.pieces)
      for (const Color& c : piece.mesh->data().colors) n += c.r > 0.85f && c.g > 0.6f && c.g < 0.85f && c.b < 0.15f;
    return n;
  };
  MapData noCabs = map;
  std::erase_if(noCabs.look.props, [](const PropData& p) { return p.kind == "cab"; });
  ASSERT_LT(noCabs.look.props.size(), map.look.props.size()) << "the map parks cabs";
  // Other yellow things stay in both worlds, so the margin scales with them: if 10 such vertices
  // remain without cabs, the full city needs more than 300.
  EXPECT_GT(yellowVertices(*staticWorld(2)), 20 * yellowVertices(*buildStaticWorld(noCabs)) + 100);
}

// Landmarks have no colliders, so one that stood on a road would be driven through.
TEST(WorldLook, LandmarksStandBehindTheBarriersWithinSightOfTheRoad) {
  WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
  for (int m = 0; m < GameData::MAP_COUNT; ++m) {
    const MapData& map = WorldData::map(m);
    const RoadIndex index(map);
    // The largest value over all the map's roads is kept, so one limit serves a landmark beside
    // any of them. A barrier centred 8 from the middle, 0.4 thick, on a road of half width 7 gives
    // 1.2.
    float behindBarrier = 0;  // from the paved edge
    for (int r = 0; r < static_cast<int>(map.roads.size()); ++r)
      behindBarrier = std::max(behindBarrier, barrierCentreOffset(map, r) + map.barriers.thickness * 0.5f - map.halfWidth(r));
    // Stays infinite when a map lists no landmarks, so such a map fails the sight check after the
    // loop.
    float nearest = std::numeric_limits<float>::infinity();
    for (const LandmarkData& mark : map.look.landmarks) {
      const Vector2 reach = landmarkReach(mark);
      const float yaw = mark.yawDegrees * Mathf::Deg2Rad;
      // The landmark's own axes on the ground, turned by its yaw; at yaw 0 they are world x and z.
      const Vector3 ax{std::cos(yaw), 0, -std::sin(yaw)}, az{std::sin(yaw), 0, std::cos(yaw)};
      float clearance = std::numeric_limits<float>::infinity();
      // Samples a 9 by 9 grid over the footprint, edges included: steps of 0.25 are exact in
      // binary, so u and v do reach 1.
      for (float u = -1; u <= 1; u += 0.25f)
        for (float v = -1; v <= 1; v += 0.25f)
          clearance = std::min(clearance, index.clearance(mark.position + ax * (u * reach.x) + az * (v * reach.y), 400));
      EXPECT_GT(clearance, behindBarrier) << mark.kind << " at " << mark.position.x << ", " << mark.position.z << " in " << map.name;
      nearest = std::min(nearest, clearance);
    }
    EXPECT_LT(nearest, 100) << "no landmark of " << map.name << " can be seen from its road";
  }
}

}  // namespace


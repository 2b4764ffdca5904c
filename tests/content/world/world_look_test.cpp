// A city's look is its map file's: the world is built from what the look says, not from the
// city's name.
#include <set>
#include <string>

#include "content/world/static_world.h"
#include "world_fixture.h"

namespace {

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

}  // namespace

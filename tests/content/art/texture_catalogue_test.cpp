#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/art/art_library.h"
#include "content/art/canvas.h"
#include "platform/core/log.h"

namespace art {
namespace {

const Image& cached(const std::string& name) {
  static ArtLibrary library;
  return library.texture(name);
}

TEST(TextureCatalogue, EveryNameIsUniqueAndGeneratesAtItsSizeWithRealContent) {
  std::set<std::string> seen;
  for (const TextureInfo& info : textureCatalogue()) {
    SCOPED_TRACE(info.name);
    EXPECT_TRUE(seen.insert(info.name).second) << "duplicate name";
    const Image& img = cached(info.name);
    ASSERT_EQ(img.size(), info.size);
    ASSERT_EQ(img.pixels.size(), static_cast<size_t>(info.size.width) * info.size.height * 4);
    EXPECT_FALSE(isUniform(img));
    // Something shows, and more than a couple of colours: not a blank or a flat fill.
    std::set<uint32_t> colours;
    int visible = 0;
    for (int y = 0; y < img.height; ++y) {
      for (int x = 0; x < img.width; ++x) {
        Rgba8 p = img.at(x, y);
        if (p.a > 0) ++visible;
        colours.insert(static_cast<uint32_t>(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
      }
    }
    EXPECT_GT(visible, img.width * img.height / 20);
    EXPECT_GE(colours.size(), 8u);
  }
  EXPECT_EQ(seen.size(), textureNames().size());
}

TEST(TextureCatalogue, TheRaceDisplaysTexturesAllExist) {
  for (const char* name : {"miniMap", "enemyIndicator", "playerIndicator", "topMenu", "speedMeter", "lapImage",
                           "checksImage", "posImage", "nitroBar", "nitroUp", "nitroDown", "brakeUp", "brakeDown",
                           "pauseUp", "pauseDown", "respawnUp", "respawnDown"}) {
    EXPECT_TRUE(findTexture(name).has_value()) << name;
  }
}

TEST(TextureCatalogue, DisplayTexturesFitTheirPlacesOnThe800By480Display) {
  auto size = [](const char* name) { return findTexture(name)->size; };
  struct Placed {
    const char* name;
    int x, y;  // where the display draws the texture's top-left corner
  };
  ImageSize respawn = size("respawnUp");
  ImageSize top = size("topMenu"), meter = size("speedMeter");
  const Placed placed[] = {{"brakeUp", 10, 330},    {"nitroUp", 650, 330}, {"pauseUp", 50, 10},
                           {"miniMap", 530, 100},   {"posImage", 160, 20}, {"lapImage", 580, 20},
                           {"nitroBar", 270, 0},    {"respawnUp", (800 - respawn.width) / 2, 350},
                           {"topMenu", (800 - top.width) / 2, 0}, {"speedMeter", (800 - meter.width) / 2, 25}};
  for (const Placed& p : placed) {
    ImageSize s = size(p.name);
    EXPECT_LE(p.x + s.width, 800) << p.name;
    EXPECT_LE(p.y + s.height, 480) << p.name;
  }
  // The pads stay clear of each other and of the respawn button.
  EXPECT_LT(10 + size("brakeUp").width, (800 - respawn.width) / 2);
  EXPECT_GT(650, (800 + respawn.width) / 2);
  // The checkpoint icon is drawn in the lap icon's rectangle, the pause button takes its height
  // from the pressed image: those pairs must match or the display stretches them.
  EXPECT_EQ(size("checksImage"), size("lapImage"));
  // The speed label starts at (370, 35) and the clock at (385, 80): both inside the gauge.
  EXPECT_LE((800 - meter.width) / 2, 370);
  EXPECT_GT((800 + meter.width) / 2, 385 + 40);
  EXPECT_GT(25 + meter.height, 80 + 20);
  // The nitro gauge runs along the top, centred, above the gauge.
  
  EXPECT_LE(size("nitroBar").height, 25);
  EXPECT_EQ(size("nitroBar").width, 2 * (400 - 270));
}

TEST(TextureCatalogue, PressedImagesMatchTheirButtonsInSizeAndDifferInLook) {
  const std::pair<std::string, std::string> pairs[] = {
      {"nitroUp", "nitroDown"}, {"brakeUp", "brakeDown"}, {"pauseUp", "pauseDown"}, {"respawnUp", "respawnDown"},
      {"toggleOn", "toggleOff"}, {"checkboxOn", "checkboxOff"}, {"starOn", "starOff"}};
  std::vector<std::pair<std::string, std::string>> all(std::begin(pairs), std::end(pairs));
  for (const std::string& name : textureNames()) {
    const std::string suffix = "Pressed";
    if (name.size() > suffix.size() && name.ends_with(suffix)) all.push_back({name.substr(0, name.size() - suffix.size()), name});
  }
  EXPECT_GE(all.size(), 20u);
  for (const auto& [normal, pressed] : all) {
    SCOPED_TRACE(normal + " / " + pressed);
    ASSERT_TRUE(findTexture(normal).has_value());
    const Image& a = cached(normal);
    const Image& b = cached(pressed);
    EXPECT_EQ(a.size(), b.size());
    EXPECT_NE(a.pixels, b.pixels);
  }
}

TEST(TextureCatalogue, GenerationIsDeterministic) {
  for (const char* name : {"topMenu", "tokyo", "asphalt", "facadeBrickNight", "achievement9", "particleSmoke"}) {
    EXPECT_EQ(generateTexture(name)->pixels, generateTexture(name)->pixels) << name;
  }
}

TEST(TextureCatalogue, CityPicturesFollowTheMapOrderWithNewYorkForAnythingElse) {
  const char* expected[] = {"tokyo", "hanoi", "newyork", "nevada", "china", "france"};
  std::set<std::vector<uint8_t>> distinct;
  for (int map = 0; map < 6; ++map) {
    EXPECT_EQ(cityPictureName(map), expected[map]);
    distinct.insert(cached(cityPictureName(map)).pixels);
  }
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_EQ(cityPictureName(6), "newyork");
  EXPECT_EQ(cityPictureName(-1), "newyork");
  EXPECT_EQ(achievementIconName(16), "achievement16");
  EXPECT_TRUE(findTexture(achievementIconName(16)).has_value());
  EXPECT_FALSE(findTexture(achievementIconName(17)).has_value());
}

// Mean absolute rgb difference between two bands of four lines (columns or rows), starting at
// a and b and wrapping around: averaging four lines smooths out single-texel grain.
double bandDifference(const Image& img, bool columns, int a, int b) {
  const int band = 4;
  int n = columns ? img.width : img.height, along = columns ? img.height : img.width;
  double sum = 0;
  for (int i = 0; i < along; ++i) {
    double pa[3] = {0, 0, 0}, pb[3] = {0, 0, 0};
    for (int k = 0; k < band; ++k) {
      int la = (a + k) % n, lb = (b + k) % n;
      Rgba8 p = columns ? img.at(la, i) : img.at(i, la);
      Rgba8 q = columns ? img.at(lb, i) : img.at(i, lb);
      pa[0] += p.r, pa[1] += p.g, pa[2] += p.b;
      pb[0] += q.r, pb[1] += q.g, pb[2] += q.b;
    }
    sum += (std::abs(pa[0] - pb[0]) + std::abs(pa[1] - pb[1]) + std::abs(pa[2] - pb[2])) / band;
  }
  return sum / along;
}

// The step from the last band to the first is no harsher than the harshest step between two
// neighbouring bands inside: a pattern that tiles puts its edges where it would anyway, and
// noise that tiles is as smooth across the seam as within.
void expectSeamless(const Image& img, bool columns) {
  int n = columns ? img.width : img.height;
  double harshest = 0;
  for (int i = 4; i + 4 <= n; ++i) harshest = std::max(harshest, bandDifference(img, columns, i - 4, i));
  EXPECT_LE(bandDifference(img, columns, n - 4, 0), harshest * 1.1 + 1.0) << (columns ? "along u" : "along v");
}

TEST(TextureCatalogue, WorldSurfacesArePowersOfTwoAndTileWithoutSeams) {
  struct Case {
    const char* name;
    bool alongU, alongV;
  };
  const Case cases[] = {{"asphalt", true, true},         {"asphaltPlain", true, true},        {"kerb", true, false},
                        {"barrier", true, false},        {"facadeGlassDay", true, true},      {"facadeBrickNight", true, true},
                        {"facadeConcreteDay", true, true}, {"grass", true, true},             {"sand", true, true},
                        {"water", true, true},           {"sidewalk", true, true},            {"skidMark", false, true}};
  auto powerOfTwo = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
  for (const TextureInfo& t : textureCatalogue()) {
    if (t.group != TextureGroup::Surface) continue;
    EXPECT_TRUE(powerOfTwo(t.size.width) && powerOfTwo(t.size.height)) << t.name;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image& img = cached(c.name);
    if (c.alongU) expectSeamless(img, true);
    if (c.alongV) expectSeamless(img, false);
  }
}

TEST(TextureCatalogue, UnknownNameIsLoggedAndTheLibraryShowsAStandIn) {
  std::vector<std::string> lines;
  int id = Debug::addListener([&](std::string_view l) { lines.emplace_back(l); });
  Debug::setEcho(false);
  EXPECT_FALSE(generateTexture("noSuchPicture").has_value());
  ArtLibrary library;
  const Image& a = library.texture("noSuchPicture");
  const Image& b = library.texture("noSuchPicture");
  Debug::setEcho(true);
  Debug::removeListener(id);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(a.pixels, missingTexture().pixels);
  // Once from the direct call, once from the library's first request; the second is cached.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("noSuchPicture"), std::string::npos);
}

}  // namespace
}  // namespace art

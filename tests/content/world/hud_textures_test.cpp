// The display's pictures from the generated art.
#include <gtest/gtest.h>

#include "content/art/art_library.h"
#include "content/art/minimap.h"
#include "content/world/hud_textures.h"
#include "content/world/world_textures.h"
#include "hud/menu_renderer.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace {

// Assigns the pictures once, then walks a table that pairs each art name with a pointer to the
// menu's field, so a swapped or forgotten assignment is reported under the name of its picture.
TEST(HudTextures, EveryPictureFieldGetsItsNamedArtAtItsSize) {
  art::ArtLibrary library;
  MenuRenderer menu;
  HudTextures::assign(menu, library);
  const struct { const char* name; std::shared_ptr<ImageSource> MenuRenderer::*field; } fields[] = {
      {"miniMap", &MenuRenderer::miniMap},         {"enemyIndicator", &MenuRenderer::enemyIndicator},
      {"playerIndicator", &MenuRenderer::playerIndicator}, {"topMenu", &MenuRenderer::topMenu},
      {"speedMeter", &MenuRenderer::speedMeter},   {"lapImage", &MenuRenderer::lapImage},
      {"checksImage", &MenuRenderer::checksImage}, {"posImage", &MenuRenderer::posImage},
      {"nitroBar", &MenuRenderer::nitroBar},       {"nitroUp", &MenuRenderer::nitroUp},
      {"nitroDown", &MenuRenderer::nitroDown},     {"brakeUp", &MenuRenderer::brakeUp},
      {"brakeDown", &MenuRenderer::brakeDown},     {"pauseUp", &MenuRenderer::pauseUp},
      {"pauseDown", &MenuRenderer::pauseDown},     {"respawnUp", &MenuRenderer::respawnUp},
      {"respawnDown", &MenuRenderer::respawnDown},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.name);
    // The cast gives null both for an empty field and for an image of another kind, so the
    // assertion below covers the two cases.
    auto* image = dynamic_cast<TextureImage*>((menu.*(f.field)).get());
    ASSERT_NE(image, nullptr);
    const art::Image& art = library.texture(f.name);
    EXPECT_EQ(image->width(), art.width);
    EXPECT_EQ(image->height(), art.height);
    // Compares the whole pixel buffer, which tells apart two pictures that happen to share a size,
    // such as an up and a down button.
    EXPECT_EQ(image->texture()->pixels(), art.pixels);
    EXPECT_EQ(image->texture()->name(), f.name);
    EXPECT_FALSE(image->texture()->mipmaps);
    EXPECT_EQ(image->nativeHandle(), 0u);  // headless: nothing uploaded
  }
}

TEST(HudTextures, CircuitMinimapReplacesTheEmptyOne) {
  art::ArtLibrary library;
  MenuRenderer menu;
  Debug::setEcho(false);
  // The last argument is the size of the picture, as the checks below confirm. 400 by 280 and 180
  // by 126 are both 10 to 7, so the circuit is not stretched.
  const art::Image circuit =
      art::drawMinimap({{10, 10}, {390, 10}, {390, 270}, {10, 270}}, 12, {0, 0}, {400, 280}, {180, 126});
  Debug::setEcho(true);
  // The library has a miniMap of its own; the circuit passed as third argument must win over it.
  HudTextures::assign(menu, library, &circuit);
  auto* image = dynamic_cast<TextureImage*>(menu.miniMap.get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), 180);
  EXPECT_EQ(image->height(), 126);
  EXPECT_EQ(image->texture()->pixels(), circuit.pixels);
}

// Headless runs lay the display out by the pictures' sizes but never draw them.
TEST(HudTextures, HeadlessGetsEverySizeAndDrawsNothing) {
  art::ArtLibrary library;
  MenuRenderer menu;
  // The switch is global, so it is turned back right after assign; left on, later tests would get
  // textures without pixels.
  Device::setHeadless(true);
  HudTextures::assign(menu, library);
  Device::setHeadless(false);
  // Nothing was drawn through the library, so the sizes checked below must come from the art's
  // table entries alone.
  EXPECT_EQ(library.cachedCount(), 0u);
  // Only the first pair spells out its type; the second brace list is converted to the same type.
  for (const auto& [name, field] : {std::pair{"topMenu", &MenuRenderer::topMenu}, {"nitroUp", &MenuRenderer::nitroUp}}) {
    SCOPED_TRACE(name);
    auto* image = dynamic_cast<TextureImage*>((menu.*field).get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), art::findTexture(name)->size.width);
    EXPECT_EQ(image->height(), art::findTexture(name)->size.height);
    EXPECT_TRUE(image->texture()->pixels().empty());
  }
}

// The world's and the menus' pictures are drawn straight into their textures; headless they
// keep the size alone. An unknown name gives the stand-in, logged.
TEST(HudTextures, DrawnArtIsThePictureOrItsSizeHeadless) {
  Debug::setEcho(false);
  for (const char* name : {"sidewalk", "panelWindow", "noSuchPicture"}) {
    SCOPED_TRACE(name);
    const std::optional<art::Image> drawn = art::generateTexture(name);
    const art::Image expected = drawn ? *drawn : art::missingTexture();
    const std::shared_ptr<Texture> texture = WorldTextures::drawArt(name);
    EXPECT_EQ(texture->width(), expected.width);
    EXPECT_EQ(texture->height(), expected.height);
    EXPECT_EQ(texture->pixels(), expected.pixels);
    Device::setHeadless(true);
    // The same name is asked for again after the full picture was drawn, so the headless result
    // must be without pixels even then.
    const std::shared_ptr<Texture> sized = WorldTextures::drawArt(name);
    Device::setHeadless(false);
    EXPECT_EQ(sized->width(), expected.width);
    EXPECT_EQ(sized->height(), expected.height);
    EXPECT_TRUE(sized->pixels().empty());
  }
  Debug::setEcho(true);
}

}  // namespace

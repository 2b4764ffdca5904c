// Quality levels, the screen requests, materials and textures: the values the game sets and
// reads, all without a display.
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "render_fixture.h"

namespace {

using SettingsTest = RenderTest;

// Levels run from index 0, the weakest, and a reset engine starts at 1. Comparing neighbours makes
// draw distance rise strictly, while the minimum pixel size may stay equal but never grow.
TEST_F(SettingsTest, QualityLevelsAreNamedWeakestFirst) {
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Fastest", "Simple", "Fantastic"}));
  EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
  EXPECT_EQ(QualitySettings::current().name, "Simple");
  const auto& levels = QualitySettings::levels();
  for (size_t i = 1; i < levels.size(); ++i) {
    EXPECT_GT(levels[i].drawDistance, levels[i - 1].drawDistance);
    EXPECT_LE(levels[i].minimumPixelSize, levels[i - 1].minimumPixelSize);
  }
  EXPECT_FALSE(levels[0].imageEffects);
}

// Choosing a level also replaces the sample count with that level's default, so a caller with its
// own choice must call setAntiAliasing after setQualityLevel.
TEST_F(SettingsTest, SelectingALevelByIndexBringsItsAntiAliasing) {
  QualitySettings::setQualityLevel(2);
  EXPECT_EQ(QualitySettings::current().name, "Fantastic");
  EXPECT_EQ(QualitySettings::antiAliasing(), QualitySettings::levels()[2].defaultAntiAliasing);
  QualitySettings::setAntiAliasing(0);
  QualitySettings::setQualityLevel(0);
  EXPECT_EQ(QualitySettings::getQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
}

TEST_F(SettingsTest, AnUnknownLevelIsLoggedAndChangesNothing) {
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(8);
  // Three levels make 0 to 2 the valid indexes: -1 lies just below, 3 just past the end and 100
  // far beyond. Each refused call logs one line, which gives the count of three below.
  for (int bad : {-1, 3, 100}) {
    QualitySettings::setQualityLevel(bad);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
    EXPECT_EQ(QualitySettings::antiAliasing(), 8);
  }
  EXPECT_EQ(logLinesContaining("Quality level"), 3);
}

TEST_F(SettingsTest, AntiAliasingTakesOnlyValidSampleCounts) {
  // Pairs of requested and kept counts. A request drops to the nearest of 0, 2, 4 and 8 that is
  // not above it: 3 gives 2, 7 gives 4, 64 gives 8, and 1 or a negative number gives 0.
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2}, {4, 4}, {7, 4}, {8, 8}, {64, 8}};
  for (auto [asked, kept] : cases) {
    QualitySettings::setAntiAliasing(asked);
    EXPECT_EQ(QualitySettings::antiAliasing(), kept) << asked;
  }
}

TEST_F(SettingsTest, DrawnSamplesAreCappedByLevelAndDriver) {
  QualitySettings::setQualityLevel(1);
  QualitySettings::setAntiAliasing(2);
  EXPECT_EQ(QualitySettings::antiAliasing(), 2) << "the request is kept as asked";
  // The level's cap applies only to the effective count, so the expected value is worked out from
  // maxAntiAliasing instead of fixing the cap of level 1 here.
  EXPECT_EQ(QualitySettings::effectiveAntiAliasing(), QualitySettings::current().maxAntiAliasing >= 2 ? 2 : 0);
  QualitySettings::setQualityLevel(2);
  QualitySettings::setAntiAliasing(8);
  EXPECT_EQ(QualitySettings::effectiveAntiAliasing(), 8);
  // The argument is the driver's limit, and the smaller number wins: 8 requested with a limit of 4
  // draws 4. A limit of 1 comes out as 0, since one sample is no multisampling.
  EXPECT_EQ(QualitySettings::effectiveAntiAliasing(4), 4);
  EXPECT_EQ(QualitySettings::effectiveAntiAliasing(1), 0) << "a driver without multisampling";
}

TEST_F(SettingsTest, ScreenResolutionRequestIsTakenOnce) {
  EXPECT_EQ(Screen::width(), 800);
  EXPECT_EQ(Screen::height(), 480);
  EXPECT_FALSE(Screen::takeResolutionRequest());
  // The size equals the current one, yet a request must still be queued, because the change to
  // full screen counts too.
  Screen::setResolution(800, 480, true);
  EXPECT_TRUE(Screen::fullScreen());
  auto r = Screen::takeResolutionRequest();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width, 800);
  EXPECT_EQ(r->height, 480);
  EXPECT_TRUE(r->fullScreen);
  EXPECT_FALSE(Screen::takeResolutionRequest());
  // Taking the request empties the queue but leaves this record of it in place.
  ASSERT_TRUE(Screen::lastRequestedResolution());
  EXPECT_EQ(Screen::lastRequestedResolution()->width, 800);
  Screen::setSize(1280, 720);
  EXPECT_EQ(Screen::width(), 1280);
  // Zero and negative sizes are raised to 1, so code that divides by the screen size keeps a
  // usable divisor.
  Screen::setSize(0, -5);
  EXPECT_EQ(Screen::width(), 1) << "a minimised window never gives a zero size";
}

TEST_F(SettingsTest, SleepTimeoutKeepsWhatWasSet) {
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kSystemSetting);
  Screen::setSleepTimeout(Screen::kNeverSleep);
  EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
}

TEST_F(SettingsTest, MaterialPropertiesByName) {
  Material paint("paint", Color::red());
  EXPECT_EQ(paint.getColor("_Color"), Color::red());
  // The name "_Color" and color() reach the same value, as do kEmissionColor and emission(). Other
  // names, such as "_RimColor", are stored as they come.
  paint.setColor("_Color", Color::blue());
  EXPECT_EQ(paint.color(), Color::blue());
  paint.setColor(Material::kEmissionColor, Color::green());
  EXPECT_EQ(paint.emission(), Color::green());
  paint.setColor("_RimColor", Color::yellow());
  EXPECT_EQ(paint.getColor("_RimColor"), Color::yellow());
  paint.setFloat("_EnvTimer", 2.5f);
  // Setting a name again replaces its value, and a second name set afterwards must not disturb it.
  paint.setFloat("_EnvTimer", 3.5f);
  paint.setFloat("_Wave", 0.25f);
  EXPECT_EQ(paint.getFloat("_EnvTimer"), 3.5f);
  EXPECT_EQ(paint.getFloat("_Wave"), 0.25f);
  EXPECT_TRUE(paint.hasProperty("_Wave"));
  EXPECT_FALSE(paint.hasProperty("_Missing"));
  // Reading a property that was never set does not fail: a float reads as 0 and a colour as white.
  EXPECT_EQ(paint.getFloat("_Missing"), 0.0f);
  EXPECT_EQ(paint.getColor("_Missing"), Color::white());
}

// Colour is left out of the key, so a and b match although one is red, while a different blend
// mode must set materials apart.
TEST_F(SettingsTest, MaterialsOfOneKindShareAStateKey) {
  Material a("a"), b("b", Color::red()), glass("glass");
  glass.blend = Material::Blend::Transparent;
  EXPECT_EQ(a.stateKey(), b.stateKey());
  EXPECT_NE(a.stateKey(), glass.stateKey());
}

TEST_F(SettingsTest, TextureKeepsItsPixelSizeAndPixels) {
  // Four bytes per pixel, row after row: pixel (3, 1) of a texture 4 wide starts at byte (1 * 4 +
  // 3) * 4 = 28, with red at 28 and alpha at 31.
  std::vector<uint8_t> px(4 * 2 * 4, 0);
  px[(1 * 4 + 3) * 4 + 0] = 255;  // (3, 1) red
  px[(1 * 4 + 3) * 4 + 3] = 255;
  Texture t(4, 2, px, "hud");
  EXPECT_EQ(t.width(), 4);
  EXPECT_EQ(t.height(), 2);
  EXPECT_EQ(t.getPixel(3, 1), Color::red());
  // Column 99 clamps to 3 and row 99 to 1, which is the one red pixel.
  EXPECT_EQ(t.getPixel(99, 99), Color::red()) << "reads clamp to the edge";
  uint64_t v = t.version();
  t.setPixel(0, 0, Color::white());
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.getPixel(0, 0), Color::white());
  EXPECT_EQ(t.nativeHandle(), 0u) << "no GL renderer";
}

// A 4 by 4 texture needs 4 * 4 * 4 = 64 bytes and gets 10. The short data is replaced by a full
// magenta image, so later reads stay within bounds, and one log line names the texture.
TEST_F(SettingsTest, TextureWithWrongByteCountIsLoggedAndShownMagenta) {
  Texture t(4, 4, std::vector<uint8_t>(10), "broken");
  EXPECT_EQ(t.pixels().size(), 64u);
  EXPECT_EQ(t.getPixel(2, 2), Color(1, 0, 1, 1));
  EXPECT_EQ(logLinesContaining("broken"), 1);
  auto solid = Texture::solid(3, 2, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(solid->width(), 3);
  // Half alpha has no exact 8-bit value (127 / 255 is about 0.498 and 128 / 255 about 0.502),
  // hence the tolerance.
  EXPECT_NEAR(solid->getPixel(1, 1).a, 0.5f, 0.01f);
}

// Until the first write there are no texels and reads give transparent black. One setPixel creates
// the whole 64 * 32 * 4 = 8192 bytes, and the pixels it did not touch still read as before.
TEST_F(SettingsTest, SizeOnlyTextureHasItsSizeAndMakesTexelsOnlyWhenEdited) {
  auto t = Texture::sizeOnly(64, 32, "headless");
  EXPECT_EQ(t->width(), 64);
  EXPECT_EQ(t->height(), 32);
  EXPECT_TRUE(t->pixels().empty());
  EXPECT_EQ(t->getPixel(10, 10), Color(0, 0, 0, 0));
  t->setPixel(63, 31, Color::red());
  EXPECT_EQ(t->pixels().size(), 64u * 32u * 4u);
  EXPECT_EQ(t->getPixel(63, 31), Color::red());
  EXPECT_EQ(t->getPixel(0, 0), Color(0, 0, 0, 0));
  EXPECT_EQ(logLinesContaining("headless"), 0);
}

}  // namespace

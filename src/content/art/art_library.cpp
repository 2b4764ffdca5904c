/*
 * Turns a picture's name into pixels that are drawn in code. One table ties each name to its size,
 * group, generator and variant; it is built on first use and then shared by all lookups. The
 * listing functions copy out only the descriptive part of each row, while generateTexture() runs
 * the row's generator and returns a new picture on every call. ArtLibrary sits on top and keeps
 * what was generated, putting a chequered picture in place of a name the table lacks.
 */
#include "content/art/art_library.h"

#include <string>

#include "content/art/generators.h"
#include "content/art/menu_icon.h"
#include "platform/core/log.h"

namespace art {

namespace {

// One row of the table. The variant lets a generator serve several names, and its meaning differs
// between generators: for makeNitroButton 1 is the pressed look, while makeCarouselArrow takes 0
// to 3 for left, left pressed, right and right pressed.
struct Entry {
  TextureInfo info;
  Generator generate;
  int variant;
};

// Packs the icon and its state into the single int a generator takes: even is normal, odd is
// pressed. An icon with the value 3 gives 6 and 7, so no two buttons share a variant.
int icon(MenuIcon i, bool pressed) { return static_cast<int>(i) * 2 + (pressed ? 1 : 0); }

// Fixed rows come first, then the families whose names or variants follow from a number. The order
// here is the order in which textureCatalogue() and textureNames() list them. Names must be
// unique, since a lookup stops at the first match and a later row of the same name could not be
// reached.
std::vector<Entry> buildCatalogue() {
  using G = TextureGroup;
  // Each row reads name, width and height in pixels, group, generator, variant. The size is also
  // what the generator is told to draw, so changing it here changes the picture itself.
  std::vector<Entry> e = {
      // Race display: sizes are layout (see hud_art.cpp).
      {{"topMenu", {520, 92}, G::Hud}, makeTopMenu, 0},
      {{"speedMeter", {128, 112}, G::Hud}, makeSpeedMeter, 0},
      {{"posImage", {40, 28}, G::Hud}, makePosImage, 0},
      {{"lapImage", {40, 28}, G::Hud}, makeLapImage, 0},
      {{"checksImage", {40, 28}, G::Hud}, makeChecksImage, 0},
      {{"nitroBar", {260, 18}, G::Hud}, makeNitroBar, 0},
      {{"nitroUp", {128, 128}, G::Hud}, makeNitroButton, 0},
      {{"nitroDown", {128, 128}, G::Hud}, makeNitroButton, 1},
      {{"brakeUp", {128, 128}, G::Hud}, makeBrakeButton, 0},
      {{"brakeDown", {128, 128}, G::Hud}, makeBrakeButton, 1},
      {{"pauseUp", {64, 64}, G::Hud}, makePauseButton, 0},
      {{"pauseDown", {64, 64}, G::Hud}, makePauseButton, 1},
      {{"respawnUp", {160, 64}, G::Hud}, makeRespawnButton, 0},
      {{"respawnDown", {160, 64}, G::Hud}, makeRespawnButton, 1},
      {{"playerIndicator", {16, 16}, G::Hud}, makeCarIndicator, 1},
      {{"enemyIndicator", {16, 16}, G::Hud}, makeCarIndicator, 0},
      {{"miniMap", {200, 140}, G::Hud}, makeEmptyMiniMap, 0},
      {{"wrongWayPlate", {400, 84}, G::Hud}, makeWrongWayPlate, 0},
      {{"hintPlate", {740, 40}, G::Hud}, makeHintPlate, 0},
      // Start-up and loading.
      {{"splash", {800, 480}, G::Menu}, makeSplash, 0},
      {{"loading", {800, 480}, G::Menu}, makeLoadingPicture, 0},
      {{"loadingBarBack", {400, 20}, G::Menu}, makeBarBack, 0},
      {{"loadingBarFill", {400, 20}, G::Menu}, makeBarFill, 0},
      // Screen backdrops.
      {{"menuBackground", {800, 480}, G::Menu}, makeMenuBackground, 0},
      {{"garageBackground", {800, 480}, G::Menu}, makeMenuBackground, 1},
      {{"raceSelectBackground", {800, 480}, G::Menu}, makeMenuBackground, 2},
      // Buttons, normal and pressed.
      {{"buttonWide", {240, 64}, G::Menu}, makeWideButton, 0},
      {{"buttonWidePressed", {240, 64}, G::Menu}, makeWideButton, 1},
      {{"buttonSmall", {140, 48}, G::Menu}, makeSmallButton, 0},
      {{"buttonSmallPressed", {140, 48}, G::Menu}, makeSmallButton, 1},
      {{"buttonPlay", {200, 72}, G::Menu}, makePlayButton, 0},
      {{"buttonPlayPressed", {200, 72}, G::Menu}, makePlayButton, 1},
      {{"arrowLeft", {64, 96}, G::Menu}, makeCarouselArrow, 0},
      {{"arrowLeftPressed", {64, 96}, G::Menu}, makeCarouselArrow, 1},
      {{"arrowRight", {64, 96}, G::Menu}, makeCarouselArrow, 2},
      {{"arrowRightPressed", {64, 96}, G::Menu}, makeCarouselArrow, 3},
      // Windows and counters.
      {{"panelWindow", {480, 320}, G::Menu}, makePanelWindow, 0},
      {{"counterBox", {160, 40}, G::Menu}, makeCounterBox, 0},
      {{"iconCoin", {32, 32}, G::Menu}, makeCoinIcon, 0},
      {{"iconStar", {32, 32}, G::Menu}, makeStarIcon, 1},
      // Settings.
      {{"sliderTrack", {300, 16}, G::Menu}, makeBarBack, 0},
      {{"sliderFill", {300, 16}, G::Menu}, makeBarFill, 2},
      {{"sliderKnob", {32, 32}, G::Menu}, makeSliderKnob, 0},
      {{"toggleOn", {80, 40}, G::Menu}, makeToggle, 1},
      {{"toggleOff", {80, 40}, G::Menu}, makeToggle, 0},
      {{"checkboxOn", {40, 40}, G::Menu}, makeCheckbox, 1},
      {{"checkboxOff", {40, 40}, G::Menu}, makeCheckbox, 0},
      {{"iconMusic", {40, 40}, G::Menu}, makeSettingIcon, 0},
      {{"iconSound", {40, 40}, G::Menu}, makeSettingIcon, 1},
      {{"iconSensitivity", {40, 40}, G::Menu}, makeSettingIcon, 2},
      {{"iconVibrate", {40, 40}, G::Menu}, makeSettingIcon, 3},
      // Career and quick race.
      {{"careerTile", {220, 300}, G::Menu}, makeCareerTile, 0},
      {{"quickTile", {220, 300}, G::Menu}, makeCareerTile, 1},
      {{"starOn", {40, 40}, G::Menu}, makeStarIcon, 1},
      {{"starOff", {40, 40}, G::Menu}, makeStarIcon, 0},
      {{"lock", {64, 64}, G::Menu}, makeLockIcon, 0},
      {{"modeNormal", {180, 56}, G::Menu}, makeModeButton, 0},
      {{"modeCheckpoint", {180, 56}, G::Menu}, makeModeButton, 1},
      {{"modeTimeTrial", {180, 56}, G::Menu}, makeModeButton, 2},
      // Garage.
      {{"statBarBack", {200, 14}, G::Menu}, makeBarBack, 0},
      {{"statBarFill", {200, 14}, G::Menu}, makeBarFill, 1},
      {{"iconSpeed", {40, 40}, G::Menu}, makeStatIcon, 0},
      {{"iconHandling", {40, 40}, G::Menu}, makeStatIcon, 1},
      {{"iconAcceleration", {40, 40}, G::Menu}, makeStatIcon, 2},
      {{"iconNitro", {40, 40}, G::Menu}, makeStatIcon, 3},
      {{"swatchMarker", {52, 52}, G::Menu}, makeSwatchMarker, 0},
      {{"coinPackSmall", {96, 96}, G::Menu}, makeCoinPack, 0},
      {{"coinPackMedium", {96, 96}, G::Menu}, makeCoinPack, 1},
      {{"coinPackLarge", {96, 96}, G::Menu}, makeCoinPack, 2},
      // Boosts.
      {{"boostFirstPos", {120, 120}, G::Menu}, makeBoostCard, 0},
      {{"boostFullNitro", {120, 120}, G::Menu}, makeBoostCard, 1},
      {{"boostDoubleReward", {120, 120}, G::Menu}, makeBoostCard, 2},
      {{"achievementRow", {600, 72}, G::Menu}, makeAchievementRow, 0},
      // World.
      {{"asphalt", {256, 256}, G::Surface}, makeAsphalt, 1},
      {{"asphaltPlain", {256, 256}, G::Surface}, makeAsphalt, 0},
      {{"kerb", {128, 32}, G::Surface}, makeKerb, 0},
      {{"barrier", {256, 64}, G::Surface}, makeBarrier, 0},
      {{"facadeGlassDay", {256, 256}, G::Surface}, makeFacade, 0},
      {{"facadeGlassNight", {256, 256}, G::Surface}, makeFacade, 1},
      {{"facadeBrickDay", {256, 256}, G::Surface}, makeFacade, 2},
      {{"facadeBrickNight", {256, 256}, G::Surface}, makeFacade, 3},
      {{"facadeConcreteDay", {256, 256}, G::Surface}, makeFacade, 4},
      {{"facadeConcreteNight", {256, 256}, G::Surface}, makeFacade, 5},
      {{"facadeTokyoTowerDay", {256, 256}, G::Surface}, makeCityFacade, 0},
      {{"facadeTokyoTowerNight", {256, 256}, G::Surface}, makeCityFacade, 1},
      {{"facadeTokyoArcadeDay", {256, 256}, G::Surface}, makeCityFacade, 2},
      {{"facadeTokyoArcadeNight", {256, 256}, G::Surface}, makeCityFacade, 3},
      {{"facadeHanoiShophouseDay", {256, 256}, G::Surface}, makeCityFacade, 4},
      {{"facadeHanoiShophouseNight", {256, 256}, G::Surface}, makeCityFacade, 5},
      {{"facadeNewYorkBrickDay", {256, 256}, G::Surface}, makeCityFacade, 6},
      {{"facadeNewYorkBrickNight", {256, 256}, G::Surface}, makeCityFacade, 7},
      {{"facadeNewYorkOfficeDay", {256, 256}, G::Surface}, makeCityFacade, 8},
      {{"facadeNewYorkOfficeNight", {256, 256}, G::Surface}, makeCityFacade, 9},
      {{"facadeNevadaStuccoDay", {256, 256}, G::Surface}, makeCityFacade, 10},
      {{"facadeNevadaStuccoNight", {256, 256}, G::Surface}, makeCityFacade, 11},
      {{"facadeNevadaCasinoDay", {256, 256}, G::Surface}, makeCityFacade, 12},
      {{"facadeNevadaCasinoNight", {256, 256}, G::Surface}, makeCityFacade, 13},
      {{"facadeChinaBlockDay", {256, 256}, G::Surface}, makeCityFacade, 14},
      {{"facadeChinaBlockNight", {256, 256}, G::Surface}, makeCityFacade, 15},
      {{"facadeChinaHallDay", {256, 256}, G::Surface}, makeCityFacade, 16},
      {{"facadeChinaHallNight", {256, 256}, G::Surface}, makeCityFacade, 17},
      {{"facadeParisHaussmannDay", {256, 256}, G::Surface}, makeCityFacade, 18},
      {{"facadeParisHaussmannNight", {256, 256}, G::Surface}, makeCityFacade, 19},
      {{"grass", {128, 128}, G::Surface}, makeGrass, 0},
      {{"sand", {128, 128}, G::Surface}, makeSand, 0},
      {{"clouds", {256, 256}, G::Surface}, makeClouds, 0},
      {{"skylineTokyo", {1024, 128}, G::Surface}, makeSkylineBand, 0},
      {{"skylineHanoi", {1024, 128}, G::Surface}, makeSkylineBand, 1},
      {{"skylineNewYork", {1024, 128}, G::Surface}, makeSkylineBand, 2},
      {{"skylineNevada", {1024, 128}, G::Surface}, makeSkylineBand, 3},
      {{"skylineChina", {1024, 128}, G::Surface}, makeSkylineBand, 4},
      {{"skylineParis", {1024, 128}, G::Surface}, makeSkylineBand, 5},
      {{"water", {128, 128}, G::Surface}, makeWater, 0},
      {{"sidewalk", {128, 128}, G::Surface}, makeSidewalk, 0},
      {{"wheel", {64, 64}, G::Surface}, makeWheel, 0},
      // Effects.
      {{"pickupBlueNitro", {64, 64}, G::Effect}, makePickupSprite, 0},
      {{"pickupRedNitro", {64, 64}, G::Effect}, makePickupSprite, 1},
      {{"pickupDollar", {64, 64}, G::Effect}, makePickupSprite, 2},
      {{"particleGlow", {64, 64}, G::Effect}, makeParticle, 0},
      {{"blobShadow", {64, 64}, G::Effect}, makeBlobShadow, 0},
      {{"particleRay", {64, 64}, G::Effect}, makeParticle, 1},
      {{"particleSparkle", {64, 64}, G::Effect}, makeParticle, 2},
      {{"particleRing", {64, 64}, G::Effect}, makeParticle, 3},
      {{"particleBlast", {64, 64}, G::Effect}, makeParticle, 4},
      {{"particleSpark", {32, 32}, G::Effect}, makeParticle, 5},
      {{"particleSmoke", {64, 64}, G::Effect}, makeParticle, 6},
      {{"skidMark", {32, 64}, G::Effect}, makeSkidMark, 0},
  };
  // Each of these twelve buttons becomes two rows below, the second with "Pressed" added to its
  // name, so "buttonBack" also yields "buttonBackPressed".
  const std::pair<const char*, MenuIcon> iconButtons[] = {
      {"buttonBack", MenuIcon::Back},       {"buttonClose", MenuIcon::Close},     {"buttonSetting", MenuIcon::Setting},
      {"buttonAchievement", MenuIcon::Achievement}, {"buttonShop", MenuIcon::Shop}, {"buttonHome", MenuIcon::Home},
      {"buttonRestart", MenuIcon::Restart}, {"buttonNext", MenuIcon::Next},     {"buttonResume", MenuIcon::Resume},
      {"buttonUpgrade", MenuIcon::Upgrade}, {"buttonFreeCoins", MenuIcon::FreeCoins}, {"buttonExit", MenuIcon::Exit}};
  for (const auto& [name, which] : iconButtons) {
    // The two comparisons are joined before the choice is made: Close and Upgrade are 48 pixels
    // square, the other ten 72.
    int side = which == MenuIcon::Close || which == MenuIcon::Upgrade ? 48 : 72;
    e.push_back({{name, {side, side}, G::Menu}, makeIconButton, icon(which, false)});
    e.push_back({{std::string(name) + "Pressed", {side, side}, G::Menu}, makeIconButton, icon(which, true)});
  }
  // The number is both the end of the name and the variant: "swatch0" to "swatch9" draw colours 0
  // to 9.
  for (int c = 0; c < 10; ++c) e.push_back({{"swatch" + std::to_string(c), {44, 44}, G::Menu}, makeColorSwatch, c});
  // Covers the ids 0 to 16 that makeAchievementIcon() has pictures for. A new badge needs this
  // bound raised as well as a case there, or its name will not be found.
  for (int id = 0; id < 17; ++id) e.push_back({{achievementIconName(id), {64, 64}, G::Menu}, makeAchievementIcon, id});
  // The bound must agree with the range check in cityPictureName(). Going to 7 here alone would
  // add a second "newyork", the fallback name, which no lookup would reach. The sky strips below
  // depend on skyStripName() in the same way.
  for (int m = 0; m < 6; ++m) e.push_back({{cityPictureName(m), {400, 240}, G::CityPicture}, makeCityPicture, m});
  for (int m = 0; m < 6; ++m) e.push_back({{skyStripName(m), {4, 256}, G::Surface}, makeSkyStrip, m});
  return e;
}

// Built on the first call and never changed afterwards, so the pointers findEntry() hands out stay
// valid until the program ends. The language makes the first call build it once even if several
// threads arrive together.
const std::vector<Entry>& catalogue() {
  static const std::vector<Entry> all = buildCatalogue();
  return all;
}

// Walks the table from the start and compares whole names, case included. Null means there is no
// such row, and callers must check for it before use.
const Entry* findEntry(std::string_view name) {
  for (const Entry& e : catalogue()) {
    if (e.info.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

// An index outside 0 to 5 gives "newyork", so the result is a name the table holds whatever the
// caller passes. The order of maps must match skyStripName(), although the last one is "france"
// here and "skyParis" there.
std::string cityPictureName(int mapIndex) {
  static const char* names[] = {"tokyo", "hanoi", "newyork", "nevada", "china", "france"};
  return mapIndex >= 0 && mapIndex < 6 ? names[mapIndex] : "newyork";
}

std::string skyStripName(int mapIndex) {
  static const char* names[] = {"skyTokyo", "skyHanoi", "skyNewYork", "skyNevada", "skyChina", "skyParis"};
  return mapIndex >= 0 && mapIndex < 6 ? names[mapIndex] : "skyNewYork";
}

// The id is not checked: 16 gives "achievement16", which has a row, while 17 gives a name that
// lookups will not find.
std::string achievementIconName(int id) { return "achievement" + std::to_string(id); }

// A copy of the table without generators and variants, made once. The reference stays good for the
// rest of the run.
const std::vector<TextureInfo>& textureCatalogue() {
  static const std::vector<TextureInfo> infos = [] {
    std::vector<TextureInfo> out;
    for (const Entry& e : catalogue()) out.push_back(e.info);
    return out;
  }();
  return infos;
}

std::vector<std::string> textureNames() {
  std::vector<std::string> names;
  for (const TextureInfo& t : textureCatalogue()) names.push_back(t.name);
  return names;
}

// Unlike generateTexture(), this logs nothing and draws nothing for an unknown name, so it suits
// asking whether a picture exists or how large it is.
std::optional<TextureInfo> findTexture(std::string_view name) {
  const Entry* e = findEntry(name);
  if (!e) return std::nullopt;
  return e->info;
}

// Draws from scratch on each call and stores nothing; ArtLibrary::texture() is the way to avoid
// repeated work. An unknown name is logged and comes back empty, leaving the choice of a
// substitute to the caller.
std::optional<Image> generateTexture(std::string_view name) {
  const Entry* e = findEntry(name);
  if (!e) {
    Debug::log("art: no picture named \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  Image img = e->generate(e->info.size.width, e->info.size.height, e->variant);
  // Works on the finished pixels, so it has to come after the generator.
  bleedTransparentEdges(img);
  return img;
}

Image missingTexture() {
  Image img(16, 16);
  for (int y = 0; y < 16; ++y) {
    // Squares of 4 pixels: (0,0) sums to 0 and is black, (4,0) sums to 1 and is magenta, (4,4)
    // sums to 2 and is black again. Both colours are fully opaque.
    for (int x = 0; x < 16; ++x) img.set(x, y, ((x / 4 + y / 4) % 2) ? Rgba8{255, 0, 255, 255} : Rgba8{0, 0, 0, 255});
  }
  return img;
}

// Generates a picture the first time its name is asked for and answers from the cache after that.
// Callers always get a picture, never an error.
const Image& ArtLibrary::texture(std::string_view name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  std::optional<Image> img = generateTexture(name);
  // The substitute is cached under the unknown name too, so a wrong name asked for every frame is
  // logged and searched for just once per library.
  return cache_.emplace(std::string(name), img ? std::move(*img) : missingTexture()).first->second;
}

}  // namespace art

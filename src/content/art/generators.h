#pragma once
// The picture generators behind ArtLibrary's catalogue. Each draws a picture of the size it is
// given; `variant` picks a member of a family (pressed or not, which city, which icon).
#include "content/art/image.h"

namespace art {

using Generator = Image (*)(int width, int height, int variant);

// [SECTION] Race display (hud_art.cpp)
Image makeTopMenu(int w, int h, int);
Image makeSpeedMeter(int w, int h, int);
Image makePosImage(int w, int h, int);
Image makeLapImage(int w, int h, int);
Image makeChecksImage(int w, int h, int);
Image makeNitroBar(int w, int h, int);
Image makeNitroButton(int w, int h, int burning);
Image makeBrakeButton(int w, int h, int held);
Image makePauseButton(int w, int h, int pressed);
Image makeRespawnButton(int w, int h, int pressed);
Image makeCarIndicator(int w, int h, int player);
Image makeEmptyMiniMap(int w, int h, int);
// The player's minimap arrow pointing heading * 22.5 degrees clockwise from right.
Image makePlayerArrow(int w, int h, int heading);
Image makeWrongWayPlate(int w, int h, int);
Image makeHintPlate(int w, int h, int);

// [SECTION] Menu screens (menu_art.cpp, menu_controls.cpp)
Image makeSplash(int w, int h, int);
Image makeLoadingPicture(int w, int h, int);
Image makeBarBack(int w, int h, int);
Image makeBarFill(int w, int h, int colour);  // 0 loading, 1 stat, 2 volume
Image makeMenuBackground(int w, int h, int kind);  // 0 main, 1 garage, 2 race select
Image makeWideButton(int w, int h, int pressed);
Image makeSmallButton(int w, int h, int pressed);
Image makePlayButton(int w, int h, int pressed);
Image makeIconButton(int w, int h, int iconAndPressed);  // MenuIcon * 2 + pressed
Image makeCarouselArrow(int w, int h, int rightAndPressed);  // right * 2 + pressed
Image makePanelWindow(int w, int h, int);
Image makeCounterBox(int w, int h, int);
Image makeCoinIcon(int w, int h, int);
Image makeStarIcon(int w, int h, int lit);
Image makeLockIcon(int w, int h, int);
Image makeSliderKnob(int w, int h, int);
Image makeToggle(int w, int h, int on);
Image makeCheckbox(int w, int h, int on);
Image makeSettingIcon(int w, int h, int which);  // 0 music, 1 sound, 2 sensitivity, 3 vibrate
Image makeCareerTile(int w, int h, int quick);
Image makeModeButton(int w, int h, int mode);  // 0 normal, 1 checkpoint, 2 time trial
Image makeStatIcon(int w, int h, int stat);    // 0 speed, 1 handling, 2 acceleration, 3 nitro
Image makeColorSwatch(int w, int h, int colorId);
Image makeSwatchMarker(int w, int h, int);
Image makeCoinPack(int w, int h, int size);  // 0 small, 1 medium, 2 large
Image makeBoostCard(int w, int h, int boost);  // 0 first position, 1 full nitro, 2 double reward
Image makeAchievementIcon(int w, int h, int id);
Image makeAchievementRow(int w, int h, int);

// [SECTION] City pictures (city_art.cpp, city_skylines.cpp)
Image makeCityPicture(int w, int h, int mapIndex);

// [SECTION] World surfaces and effects (surface_art.cpp, effect_art.cpp)
Image makeAsphalt(int w, int h, int markings);
Image makeKerb(int w, int h, int);
Image makeBarrier(int w, int h, int);
Image makeFacade(int w, int h, int styleAndNight);  // style * 2 + night
// Each city's façade pictures (facade_art.cpp), by CityFacade * 2 + night.
enum class CityFacade {
  TokyoTower, TokyoArcade, HanoiShophouse, NewYorkBrick, NewYorkOffice,
  NevadaStucco, NevadaCasino, ChinaBlock, ChinaHall, ParisHaussmann,
};
Image makeCityFacade(int w, int h, int facadeAndNight);
Image makeGrass(int w, int h, int);
Image makeSand(int w, int h, int);
Image makeClouds(int w, int h, int);
Image makeSkylineBand(int w, int h, int city);  // by map index (skyline_art.cpp)
Image makeWater(int w, int h, int);
Image makeSidewalk(int w, int h, int);
Image makeWheel(int w, int h, int);
Image makeSkyStrip(int w, int h, int mapIndex);
Image makePickupSprite(int w, int h, int kind);  // 0 blue nitro, 1 red nitro, 2 dollar
Image makeParticle(int w, int h, int kind);  // ParticleKind
Image makeSkidMark(int w, int h, int);
Image makeBlobShadow(int w, int h, int);

}  // namespace art

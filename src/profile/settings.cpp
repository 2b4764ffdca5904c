/*
 * Holds the settings in fields and mirrors each change to the store under its tag. The first-run
 * defaults go through the setters, so fields and entries agree, and are then saved together.
 * Loading assigns the fields directly and is where the ranges are applied.
 */
#include "profile/settings.h"

namespace {
// First-run values, and what a stored value outside its range reads as.
constexpr float FIRST_RUN_VOLUME = 100;
constexpr float FIRST_RUN_SENSITIVITY = 100;
constexpr int FIRST_RUN_GRAPHICS = 1;
constexpr float MAX_SLIDER = 100;  // volumes and sensitivity run 0..100
constexpr int MAX_GRAPHICS = 2;
}  // namespace

// Takes the value as given: 150 stays 150 in the field, and the next load finds it above
// MAX_SLIDER and falls back to 100.
void Settings::setSoundVolume(float value) {
  soundVolume = value;
  setFloat(SOUND_TAG, value);
}

void Settings::setMusicVolume(float value) {
  musicVolume = value;
  setFloat(MUSIC_TAG, value);
}

void Settings::setSensitivity(float value) {
  sensitivity = value;
  setFloat(SENSITIVITY_TAG, value);
}

void Settings::setGraphicsQualitiy(int value) {
  graphicsQualitiy = value;
  setInt(GRAPHICS_TAG, value);
}

void Settings::setIsVibrate(bool value) {
  isVibrate = value;
  setBool(VIBRATE_TAG, value);
}

void Settings::saveDefaultValue() {
  setSoundVolume(FIRST_RUN_VOLUME);
  setMusicVolume(FIRST_RUN_VOLUME);
  setSensitivity(FIRST_RUN_SENSITIVITY);
  setGraphicsQualitiy(FIRST_RUN_GRAPHICS);
  setIsVibrate(true);
  saveStore();
}

void Settings::load() {
  soundVolume = loadFloat(SOUND_TAG, 0, MAX_SLIDER, FIRST_RUN_VOLUME);
  musicVolume = loadFloat(MUSIC_TAG, 0, MAX_SLIDER, FIRST_RUN_VOLUME);
  sensitivity = loadFloat(SENSITIVITY_TAG, 0, MAX_SLIDER, FIRST_RUN_SENSITIVITY);
  // A stored 3 is above MAX_GRAPHICS and reads as 1.
  graphicsQualitiy = loadInt(GRAPHICS_TAG, 0, MAX_GRAPHICS, FIRST_RUN_GRAPHICS);
  isVibrate = loadBool(VIBRATE_TAG, true);
}

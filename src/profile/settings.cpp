#include "profile/settings.h"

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
  setSoundVolume(100);
  setMusicVolume(100);
  setSensitivity(100);
  setGraphicsQualitiy(1);
  setIsVibrate(true);
  saveStore();
}

void Settings::load() {
  soundVolume = getFloat(SOUND_TAG);
  musicVolume = getFloat(MUSIC_TAG);
  sensitivity = getFloat(SENSITIVITY_TAG);
  graphicsQualitiy = getInt(GRAPHICS_TAG);
  isVibrate = getBool(VIBRATE_TAG);
}

#pragma once
// The player's settings: volumes and tilt sensitivity 0..100, graphics quality 0..2, vibration.
// Each setter writes its store entry at once; the settings screen saves when it closes.
#include <string_view>

#include "profile/profile.h"

class Settings : public Profile {
 public:
  static constexpr std::string_view SOUND_TAG = "sound";
  static constexpr std::string_view MUSIC_TAG = "music";
  static constexpr std::string_view SENSITIVITY_TAG = "sensitivity";
  static constexpr std::string_view GRAPHICS_TAG = "graphics";
  static constexpr std::string_view VIBRATE_TAG = "vibrate";

  float SoundVolume() const { return soundVolume; }
  void setSoundVolume(float value);
  float MusicVolume() const { return musicVolume; }
  void setMusicVolume(float value);
  float Sensitivity() const { return sensitivity; }
  void setSensitivity(float value);
  // 0 low, 1 medium, 2 high.
  int GraphicsQualitiy() const { return graphicsQualitiy; }
  void setGraphicsQualitiy(int value);
  bool IsVibrate() const { return isVibrate; }
  void setIsVibrate(bool value);

  void saveDefaultValue() override;
  void load() override;

 private:
  float soundVolume = 0;
  float musicVolume = 0;
  float sensitivity = 0;
  int graphicsQualitiy = 0;
  bool isVibrate = false;
};

#pragma once
// The settings screen ("Setting"): music, sound and tilt sensitivity sliders with their fill
// bars, vibration, graphics quality, and on the desktop the window mode and size, and the
// menu language. Every change is in the store at once; Close (or the back key) flushes the
// store, saves the window choice and goes back to the main menu.
#include <array>

#include "menus/settings_display.h"
#include "platform/core/component.h"

class AudioSource;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;

class SettingScript : public Component {
 public:
  // Scene references, set by the scene builder; any may be absent.
  GameObject* LoadingWindow = nullptr;
  GameObject* ControlsWindow = nullptr;  // back closes it before it leaves the screen
  Toggle* vibrateOn = nullptr;
  Toggle* lowQ = nullptr;
  Toggle* mediumQ = nullptr;
  Toggle* highQ = nullptr;
  Slider* MasterSlider = nullptr;  // the desktop's master volume (SoundSettings)
  Image* MasterImg = nullptr;
  Slider* MusicSlider = nullptr;
  Slider* SoundSlider = nullptr;
  Slider* SensitivitySlider = nullptr;
  Image* MusicImg = nullptr;
  Image* SoundImg = nullptr;
  Image* SensitivityImg = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  AudioSource* audioSource = nullptr;

  // The desktop's window choice: full screen, and one toggle per DisplaySettings::windowSizes().
  Toggle* fullScreenOn = nullptr;
  std::array<Toggle*, 3> windowSizeToggles{};
  // The language choice and the texts that show Language labels.
  Toggle* englishOn = nullptr;
  Toggle* vietnameseOn = nullptr;
  Text* titleText = nullptr;  // Language::SETTING
  Text* titleShadow = nullptr;
  Text* backText = nullptr;   // Language::BACK

  void SetMasterVolume();
  void SetMusicVolume();
  void SetSoundVolume();
  void SetSensitivity();
  // 0 low, 1 medium, 2 high.
  void SetQuality(int value);
  void SetVibrateOn();
  void Close();

  void SetFullScreen();
  // Index into DisplaySettings::windowSizes().
  void SetWindowSize(int index);
  void SetLanguage(bool vietnamese);

  const DisplaySettings& display() const { return displaySettings; }

  void start() override;
  void update() override;

 private:
  void showDisplaySettings();
  void showLanguage();
  DisplaySettings displaySettings;
  bool displayChanged = false;
};

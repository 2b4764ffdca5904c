/*
 * Links the widgets of a settings menu to the stored settings. start copies stored values into the
 * widgets without firing their change events; after that each Set method reads its widget, or its
 * argument, and passes the value on. Window choices take another path: they collect in
 * displaySettings, are applied at once, and reach the file only in Close.
 */
#include "menus/setting_script.h"

#include <string>

#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "menus/sound_settings.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/screen.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "profile/profile_manager.h"

namespace {
// Can be null, so each caller tests it before use.
Settings* settings() { return ProfileManager::setttings.get(); }

void fill(Image* image, float sliderValue) {
  // Sliders run to 100 and the bar to 1: 75 gives 0.75.
  if (image) image->fillAmount = sliderValue / 100.0f;
}

// The slider shows the stored value, its bar follows; no change is written back.
void show(Slider* slider, Image* image, float value) {
  if (!slider) return;
  slider->setValueWithoutNotify(value);
  // Read back from the slider, so that the bar matches what the slider holds even if that differs
  // from the value passed in.
  fill(image, slider->value());
}

void setOn(Toggle* toggle, bool on) {
  if (toggle) toggle->setIsOnWithoutNotify(on);
}
}  // namespace

void SettingScript::start() {
  ProfileManager::init();
  Settings* s = settings();
  UserProfile* user = ProfileManager::userProfile.get();
  if (!s || !user) return;
  if (audioSource) {
    audioSource->setVolume(s->MusicVolume() / 100.0f);
    audioSource->play();
  }
  if (m_TxtCash) m_TxtCash->text = std::to_string(user->Cash());
  if (m_TxtStar) m_TxtStar->text = std::to_string(user->Star());
  // At most one of the three is on; a stored value outside 0 to 2 turns all of them off.
  const int quality = s->GraphicsQualitiy();
  setOn(lowQ, quality == 0);
  setOn(mediumQ, quality == 1);
  setOn(highQ, quality == 2);
  setOn(vibrateOn, s->IsVibrate());
  show(MasterSlider, MasterImg, SoundSettings::masterVolume());
  show(MusicSlider, MusicImg, s->MusicVolume());
  show(SoundSlider, SoundImg, s->SoundVolume());
  show(SensitivitySlider, SensitivityImg, s->Sensitivity());

  displaySettings = DisplaySettings::current();
  showDisplaySettings();
  setOn(englishOn, !Language::isVietnamese());
  setOn(vietnameseOn, Language::isVietnamese());
  showLanguage();
}

void SettingScript::update() {
  // F11 and Alt+Enter change the window while the screen is open; the toggle follows, and a
  // size chosen next keeps the mode the window is in.
  if (Screen::fullScreenReported() && Screen::fullScreen() != displaySettings.fullScreen) {
    // displayChanged is left alone here, so switching with the keys is not by itself written by
    // Close.
    displaySettings.fullScreen = Screen::fullScreen();
    setOn(fullScreenOn, displaySettings.fullScreen);
  }
  if (MenuFocus::isOpen(ControlsWindow)) return;  // the controls panel answers the back key
  if (MenuFocus::takeBack()) Close();
}

void SettingScript::SetMasterVolume() {
  if (!MasterSlider) return;
  SoundSettings::setMasterVolume(MasterSlider->value());
  fill(MasterImg, MasterSlider->value());
}

void SettingScript::SetMusicVolume() {
  if (!MusicSlider || !settings()) return;
  settings()->setMusicVolume(MusicSlider->value());
  fill(MusicImg, MusicSlider->value());
  // The playing source follows straight away; its volume is read back from the settings, 40 giving
  // 0.4.
  if (audioSource) audioSource->setVolume(settings()->MusicVolume() / 100.0f);
}

void SettingScript::SetSoundVolume() {
  if (!SoundSlider || !settings()) return;
  settings()->setSoundVolume(SoundSlider->value());
  fill(SoundImg, SoundSlider->value());
}

void SettingScript::SetSensitivity() {
  if (!SensitivitySlider || !settings()) return;
  settings()->setSensitivity(SensitivitySlider->value());
  fill(SensitivityImg, SensitivitySlider->value());
}

void SettingScript::SetQuality(int value) {
  Debug::log(std::to_string(value));
  if (settings()) settings()->setGraphicsQualitiy(value);
}

void SettingScript::SetVibrateOn() {
  if (vibrateOn && settings()) settings()->setIsVibrate(vibrateOn->isOn());
}

void SettingScript::Close() {
  PlayerPrefs::instance().save();
  // Only a changed window choice is written, so a visit does not pin the window of this run.
  if (displayChanged) displaySettings.save();
  // Set before the window is activated, so the name is in place when the loading screen starts.
  LoadingScreen::sceneName = "MainMenu";
  if (LoadingWindow) LoadingWindow->setActive(true);
}

void SettingScript::SetFullScreen() {
  if (!fullScreenOn) return;
  displaySettings.fullScreen = fullScreenOn->isOn();
  displayChanged = true;
  displaySettings.apply();
}

void SettingScript::SetWindowSize(int index) {
  const auto& sizes = DisplaySettings::windowSizes();
  // An index past the offered sizes changes nothing and leaves displayChanged as it was.
  if (index < 0 || index >= static_cast<int>(sizes.size())) return;
  displaySettings.window = sizes[static_cast<size_t>(index)];
  displayChanged = true;
  displaySettings.apply();
}

void SettingScript::SetLanguage(bool vietnamese) {
  if (vietnamese)
    Language::ChangeLangToVn();
  else
    Language::ChangeLangToEn();
  Language::save();
  Messages::retranslate(gameObject().scene());
  // The labels are plain copies of the Language strings, so they have to be set again after a
  // change.
  showLanguage();
}

void SettingScript::showLanguage() {
  for (Text* t : {titleText, titleShadow})
    if (t) t->text = Language::SETTING;
  if (backText) backText->text = Language::BACK;
}

void SettingScript::showDisplaySettings() {
  setOn(fullScreenOn, displaySettings.fullScreen);
  const auto& sizes = DisplaySettings::windowSizes();
  // A window of 1280 x 720 turns on the second toggle only; a size that is not offered, such as
  // 1000 x 700, turns on none. The bound check covers toggles beyond the list.
  for (size_t i = 0; i < windowSizeToggles.size(); ++i)
    setOn(windowSizeToggles[i], i < sizes.size() && sizes[i] == displaySettings.window);
}

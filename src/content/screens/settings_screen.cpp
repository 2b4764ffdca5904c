// The settings screen's layout: sound and control on the left, display and language on the
// right, Close at the top right and the back button at the bottom.
#include <string>

#include "content/screens/flow_screens.h"
#include "content/screens/flow_widgets.h"
#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/setting_script.h"
#include "menus/settings_display.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {
constexpr float kLeft = 60, kRight = 450;

Text& rowLabel(ScreenBuilder& ui, const std::string& name, const Rect& rect, const std::string& value) {
  Text& t = ui.text(name, rect, value, 18);
  t.fontStyle = FontStyle::Bold;
  return t;
}

Text& heading(ScreenBuilder& ui, const std::string& name, float x, float y, const std::string& value) {
  Text& t = ui.text(name, {x, y, 290, 30}, value, 20);
  t.fontStyle = FontStyle::Bold;
  t.color = FlowColors::title;
  return t;
}

// An icon, a label and a slider; the slider calls back with the screen's setter.
Slider& sliderRow(ScreenBuilder& ui, float y, const std::string& icon, const std::string& label,
                  const std::string& sliderName, const std::string& barName, Image*& bar) {
  ui.picture(sliderName + "Icon", {kLeft, y, 40, 40}, icon).raycastTarget = false;
  rowLabel(ui, sliderName + "Label", {kLeft + 48, y, 150, 40}, label);
  return ui.slider(sliderName, {kLeft + 200, y + 2, 150, 36}, barName, bar);
}

// A check box with its label to the right.
Toggle& choice(ScreenBuilder& ui, const std::string& name, float x, float y, float labelWidth, const std::string& label,
               ToggleGroup& group) {
  Toggle& t = ui.checkBox(name, {x, y, 32, 32}, &group);
  ui.text(name + "Label", {x + 38, y, labelWidth, 32}, label, 18);
  return t;
}
}  // namespace

void buildSettingScene(Scene& scene) {
  ScreenBuilder ui(scene, "Canvas");
  SettingScript& screen = scene.createObject("SettingScript").addComponent<SettingScript>();
  ScreenBuilder::Handler close = [&screen](const std::string&) { screen.Close(); };

  ui.fullScreen("Background").addComponent<Image>().sprite = FlowArt::picture("menuBackground");
  screen.titleText = &ui.shadowedText("Title", {24, 12, 340, 52}, "SETTING", 36, TextAnchor::MiddleLeft,
                                      FlowColors::title);
  screen.titleShadow = scene.find("TitleShadow")->getComponent<Text>();
  screen.m_TxtCash = &ui.counter("m_TxtCash", {396, 20, 160, 40}, "iconCoin");
  screen.m_TxtStar = &ui.counter("m_TxtStar", {568, 20, 160, 40}, "iconStar");
  ui.button("CLOSE", {742, 16, 48, 48}, "buttonClose", close, "CLOSE");
  ui.fill("Panel", {40, 76, 720, 350}, FlowColors::panel);

  // Sound and control.
  screen.MasterSlider = &sliderRow(ui, 84, "iconSound", "VOLUME", "MasterSlider", "MasterImg", screen.MasterImg);
  screen.MasterSlider->onValueChanged = [&screen](float) { screen.SetMasterVolume(); };
  screen.MusicSlider = &sliderRow(ui, 130, "iconMusic", "MUSIC", "MusicSlider", "MusicImg", screen.MusicImg);
  screen.MusicSlider->mainAction = true;  // the screen opens on its first row, the music
  screen.SoundSlider = &sliderRow(ui, 176, "iconSound", "SOUND", "SoundSlider", "SoundImg", screen.SoundImg);
  screen.SensitivitySlider =
      &sliderRow(ui, 222, "iconSensitivity", "SENSITIVITY", "SensitivitySlider", "SensitivityImg", screen.SensitivityImg);
  screen.MusicSlider->onValueChanged = [&screen](float) { screen.SetMusicVolume(); };
  screen.SoundSlider->onValueChanged = [&screen](float) { screen.SetSoundVolume(); };
  screen.SensitivitySlider->onValueChanged = [&screen](float) { screen.SetSensitivity(); };

  ui.picture("VibrateIcon", {kLeft, 268, 40, 40}, "iconVibrate").raycastTarget = false;
  rowLabel(ui, "VibrateLabel", {kLeft + 48, 268, 150, 40}, "VIBRATION");
  screen.vibrateOn = &ui.toggleSwitch("vibrateOn", {kLeft + 200, 268, 80, 40});
  screen.vibrateOn->onValueChanged = [&screen](bool) { screen.SetVibrateOn(); };

  heading(ui, "QualityHeading", kLeft, 316, "GRAPHICS");
  ToggleGroup& quality = scene.createObject("QualityGroup").addComponent<ToggleGroup>();
  screen.lowQ = &choice(ui, "lowQ", kLeft, 356, 64, "LOW", quality);
  screen.mediumQ = &choice(ui, "mediumQ", kLeft + 110, 356, 90, "MEDIUM", quality);
  screen.highQ = &choice(ui, "highQ", kLeft + 246, 356, 64, "HIGH", quality);
  Toggle* qualityToggles[] = {screen.lowQ, screen.mediumQ, screen.highQ};
  for (int value = 0; value < 3; ++value)
    qualityToggles[value]->onValueChanged = [&screen, value](bool on) {
      if (on) screen.SetQuality(value);
    };

  // Display and language.
  heading(ui, "DisplayHeading", kRight, 92, "DISPLAY");
  rowLabel(ui, "FullScreenLabel", {kRight, 128, 170, 40}, "FULL SCREEN");
  screen.fullScreenOn = &ui.toggleSwitch("fullScreenOn", {kRight + 190, 128, 80, 40});
  screen.fullScreenOn->onValueChanged = [&screen](bool) { screen.SetFullScreen(); };
  ui.text("WindowLabel", {kRight, 176, 290, 26}, "WINDOW SIZE", 16).color = FlowColors::dim;
  ToggleGroup& sizes = scene.createObject("WindowSizeGroup").addComponent<ToggleGroup>();
  const auto& windowSizes = DisplaySettings::windowSizes();
  for (size_t i = 0; i < screen.windowSizeToggles.size() && i < windowSizes.size(); ++i) {
    const WindowSize& size = windowSizes[i];
    const std::string label = std::to_string(size.width) + " x " + std::to_string(size.height);
    Toggle& t = choice(ui, "WindowSize" + std::to_string(i), kRight, 206 + 38 * static_cast<float>(i), 160, label, sizes);
    const int index = static_cast<int>(i);
    t.onValueChanged = [&screen, index](bool on) {
      if (on) screen.SetWindowSize(index);
    };
    screen.windowSizeToggles[i] = &t;
  }

  heading(ui, "LanguageHeading", kRight, 324, "LANGUAGE");
  ToggleGroup& languages = scene.createObject("LanguageGroup").addComponent<ToggleGroup>();
  screen.englishOn = &choice(ui, "English", kRight, 362, 96, "ENGLISH", languages);
  screen.vietnameseOn = &choice(ui, "Vietnamese", kRight + 142, 362, 126, "TI\u1EBENG VI\u1EC6T", languages);
  screen.englishOn->onValueChanged = [&screen](bool on) {
    if (on) screen.SetLanguage(false);
  };
  screen.vietnameseOn->onValueChanged = [&screen](bool on) {
    if (on) screen.SetLanguage(true);
  };

  Button& back = ui.button("BACK", {330, 434, 140, 40}, "buttonSmall", close, "BACK", "BACK", 20);
  screen.backText = back.gameObject().getComponentInChildren<Text>();

  screen.LoadingWindow = &addLoadingPanel(scene).gameObject();
  screen.audioSource = &ui.music("menuMusic");
}

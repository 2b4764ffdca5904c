// The settings screen's layout: sound and control on the left, display and language on the
// right, Close at the top right and the back button at the bottom.
#include <string>

#include "content/screens/controls_panel.h"
#include "content/screens/flow_screens.h"
#include "content/screens/flow_widgets.h"
#include "menus/language.h"
#include "menus/controls_menu.h"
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
// Columns and rows inside the panel.
constexpr float kLeft = 20, kRight = 410;

// Every row name goes through here and comes out bold, while the choice labels below keep the
// plain face. The text is returned by reference, so a caller can restyle it further.
Text& rowLabel(ScreenBuilder& ui, const std::string& name, const Rect& rect, const std::string& value) {
  Text& t = ui.text(name, rect, value, 18);
  t.fontStyle = FontStyle::Bold;
  return t;
}

// The box is always 290 by 30, so the right column's headings run from 410 to 700 and stay inside
// the 720 wide panel.
Text& heading(ScreenBuilder& ui, const std::string& name, float x, float y, const std::string& value) {
  Text& t = ui.text(name, {x, y, 290, 30}, value, 20);
  t.fontStyle = FontStyle::Bold;
  t.color = FlowColors::title;
  return t;
}

// An icon, a label and a slider; the slider calls back with the screen's setter.
Slider& sliderRow(ScreenBuilder& ui, float y, const std::string& icon, const std::string& label,
                  const std::string& sliderName, const std::string& barName, Image*& bar) {
  // The icon, label and slider take their object names from sliderName, so it must be different
  // for each row. The icon ignores the pointer, as it is only decoration.
  ui.picture(sliderName + "Icon", {kLeft, y, 40, 40}, icon).raycastTarget = false;
  rowLabel(ui, sliderName + "Label", {kLeft + 48, y, 150, 40}, label);
  // A 36 high slider placed 2 lower sits centred in a 40 high row. bar goes by reference so that
  // the screen's own field, such as MasterImg, can be filled in here.
  return ui.slider(sliderName, {kLeft + 200, y + 2, 150, 36}, barName, bar);
}

// A check box with its label to the right.
Toggle& choice(ScreenBuilder& ui, const std::string& name, float x, float y, float labelWidth, const std::string& label,
               ToggleGroup& group) {
  // Pass the same group for all the answers to one question. The label is a separate text,
  // starting 6 units after the 32 wide box.
  Toggle& t = ui.checkBox(name, {x, y, 32, 32}, &group);
  ui.text(name + "Label", {x + 38, y, labelWidth, 32}, label, 18);
  return t;
}
}  // namespace

// Wires both ways: the screen's fields point at the widgets, and the widgets' handlers call the
// screen. The handlers hold a reference to the component, so it must outlive them and stay at one
// address.
void buildSettingScene(Scene& scene) {
  ScreenBuilder ui(scene, "Canvas");
  SettingScript& screen = scene.createObject("SettingScript").addComponent<SettingScript>();
  // Shared by the CLOSE and BACK buttons; the action string is there to fit the handler type and
  // is ignored.
  ScreenBuilder::Handler close = [&screen](const std::string&) { screen.Close(); };

  ui.fullScreen("Background").addComponent<Image>().sprite = FlowArt::picture("menuBackground");
  screen.titleText = &ui.shadowedText("Title", {24, 12, 340, 52}, "SETTING", 36, TextAnchor::MiddleLeft,
                                      FlowColors::title);
  // The shadow is looked up by name, so the title must be made first. If the title is renamed,
  // this name has to follow, since the result is used at once.
  screen.titleShadow = scene.find("TitleShadow")->getComponent<Text>();
  screen.m_TxtCash = &ui.counter("m_TxtCash", {396, 20, 160, 40}, "iconCoin");
  screen.m_TxtStar = &ui.counter("m_TxtStar", {568, 20, 160, 40}, "iconStar");
  ScreenBuilder::pinX(*screen.m_TxtCash, 1);  // with the stars and Close at the right
  ScreenBuilder::pinX(*screen.m_TxtStar, 1);
  ui.button("CLOSE", {742, 16, 48, 48}, "buttonClose", close, "CLOSE");
  // The rows sit in one panel that stays in the middle of a wide window.
  GameObject& panel = ui.fill("Panel", {40, 76, 720, 350}, FlowColors::panel).gameObject();
  ScreenBuilder::pinX(panel, 0.5f);
  // This second builder is rooted in the panel, so row positions count from the panel's corner.
  // The buttons at the bottom use ui and count from the canvas.
  ScreenBuilder rows(scene, panel);

  // Sound and control.
  screen.MasterSlider = &sliderRow(rows, 8, "iconSound", "VOLUME", "MasterSlider", "MasterImg", screen.MasterImg);
  // The handler drops the slider's new value and the setter takes no argument, so the setter has
  // to obtain the level itself. The other three sliders work the same way.
  screen.MasterSlider->onValueChanged = [&screen](float) { screen.SetMasterVolume(); };
  screen.MusicSlider = &sliderRow(rows, 54, "iconMusic", "MUSIC", "MusicSlider", "MusicImg", screen.MusicImg);
  screen.MusicSlider->mainAction = true;  // the screen opens on its first row, the music
  screen.SoundSlider = &sliderRow(rows, 100, "iconSound", "SOUND", "SoundSlider", "SoundImg", screen.SoundImg);
  screen.SensitivitySlider =
      &sliderRow(rows, 146, "iconSensitivity", "SENSITIVITY", "SensitivitySlider", "SensitivityImg", screen.SensitivityImg);
  screen.MusicSlider->onValueChanged = [&screen](float) { screen.SetMusicVolume(); };
  screen.SoundSlider->onValueChanged = [&screen](float) { screen.SetSoundVolume(); };
  screen.SensitivitySlider->onValueChanged = [&screen](float) { screen.SetSensitivity(); };

  rows.picture("VibrateIcon", {kLeft, 192, 40, 40}, "iconVibrate").raycastTarget = false;
  rowLabel(rows, "VibrateLabel", {kLeft + 48, 192, 150, 40}, "VIBRATION");
  screen.vibrateOn = &rows.toggleSwitch("vibrateOn", {kLeft + 200, 192, 80, 40});
  // A lone switch has no group, so its handler runs the setter for on and off alike, unlike the
  // grouped choices below.
  screen.vibrateOn->onValueChanged = [&screen](bool) { screen.SetVibrateOn(); };

  heading(rows, "QualityHeading", kLeft, 240, "GRAPHICS");
  ToggleGroup& quality = scene.createObject("QualityGroup").addComponent<ToggleGroup>();
  screen.lowQ = &choice(rows, "lowQ", kLeft, 280, 64, "LOW", quality);
  screen.mediumQ = &choice(rows, "mediumQ", kLeft + 110, 280, 90, "MEDIUM", quality);
  screen.highQ = &choice(rows, "highQ", kLeft + 246, 280, 64, "HIGH", quality);
  // The order here gives the number sent to SetQuality: low is 0, medium 1 and high 2.
  Toggle* qualityToggles[] = {screen.lowQ, screen.mediumQ, screen.highQ};
  // value is captured by copy. A reference to the loop variable would be dead by the time a box is
  // clicked.
  for (int value = 0; value < 3; ++value)
    qualityToggles[value]->onValueChanged = [&screen, value](bool on) {
      // Going from LOW to HIGH changes two boxes. Without this test the one going off would set
      // its own quality too.
      if (on) screen.SetQuality(value);
    };

  // Display and language.
  heading(rows, "DisplayHeading", kRight, 16, "DISPLAY");
  rowLabel(rows, "FullScreenLabel", {kRight, 52, 170, 40}, "FULL SCREEN");
  screen.fullScreenOn = &rows.toggleSwitch("fullScreenOn", {kRight + 190, 52, 80, 40});
  screen.fullScreenOn->onValueChanged = [&screen](bool) { screen.SetFullScreen(); };
  rows.text("WindowLabel", {kRight, 100, 290, 26}, "WINDOW SIZE", 16).color = FlowColors::dim;
  ToggleGroup& sizes = scene.createObject("WindowSizeGroup").addComponent<ToggleGroup>();
  const auto& windowSizes = DisplaySettings::windowSizes();
  // Stops at the shorter of the two lists, so a slot with no matching size is left as it was.
  for (size_t i = 0; i < screen.windowSizeToggles.size() && i < windowSizes.size(); ++i) {
    const WindowSize& size = windowSizes[i];
    const std::string label = std::to_string(size.width) + " x " + std::to_string(size.height);
    // Rows are 38 apart: the third starts at 206 and ends at 238, just above the language heading
    // at 248. A fourth would start at 244 and run into it.
    Toggle& t = choice(rows, "WindowSize" + std::to_string(i), kRight, 130 + 38 * static_cast<float>(i), 160, label, sizes);
    const int index = static_cast<int>(i);
    t.onValueChanged = [&screen, index](bool on) {
      if (on) screen.SetWindowSize(index);
    };
    screen.windowSizeToggles[i] = &t;
  }

  heading(rows, "LanguageHeading", kRight, 248, "LANGUAGE");
  ToggleGroup& languages = scene.createObject("LanguageGroup").addComponent<ToggleGroup>();
  screen.englishOn = &choice(rows, "English", kRight, 286, 96, "ENGLISH", languages);
  screen.vietnameseOn = &choice(rows, "Vietnamese", kRight + 142, 286, 126, "TI\u1EBENG VI\u1EC6T", languages);
  // The flag given to SetLanguage is true for Vietnamese and false for English.
  screen.englishOn->onValueChanged = [&screen](bool on) {
    if (on) screen.SetLanguage(false);
  };
  screen.vietnameseOn->onValueChanged = [&screen](bool on) {
    if (on) screen.SetLanguage(true);
  };

  Button& back = ui.button("BACK", {250, 434, 140, 40}, "buttonSmall", close, "BACK", "BACK", 20);
  screen.backText = back.gameObject().getComponentInChildren<Text>();
  ControlsMenu* controls = nullptr;
  // The panel needs this button and the button needs the panel. So the button starts with an empty
  // handler, the panel is built with it, and onClick is set once controls points at the panel.
  Button& openControls = ui.button(
      "CONTROLS", {410, 434, 140, 40}, "buttonSmall", [](const std::string&) {}, "CONTROLS", "CONTROLS", 20);
  controls = &addControlsPanel(ui, &openControls);
  openControls.onClick = [controls] { controls->Open(); };
  screen.ControlsWindow = &controls->gameObject();

  screen.LoadingWindow = &addLoadingPanel(scene).gameObject();
  screen.audioSource = &ui.music("menuMusic");
}

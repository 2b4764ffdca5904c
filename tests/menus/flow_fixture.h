#pragma once
// The game's menu flow headless: a fresh engine, a temporary data directory with its store,
// profiles that load on the first screen, and frames driven the way the headless driver drives
// them, with a scripted mouse, keys and pad. The screens these tests leave for are stand-ins
// unless the test program registers the real ones.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "content/screens/flow_screens.h"
#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/sound_settings.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "race/game.h"
#include "race/game_data.h"
#include "support/temp_folder.h"

class FlowTest : public ::testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    dataDir = tempFolder.path();
    ASSERT_FALSE(dataDir.empty());
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
    Debug::setEcho(false);
    Engine::instance().resetAll();
    Gui::initHeadless(800, 480);
    Device::setDataDirectory(dataDir.string());
    ASSERT_TRUE(PlayerPrefs::open(dataDir));
    QualityLevels::use(&quality);
    Language::ChangeLangToEn();  // not the machine's locale
    registerFlowScreens();
    for (const char* name : {"CareerMod", "QuickRace", "Achievement", "Showroom", "Buy"})
      if (!SceneManager::hasScene(name)) SceneManager::registerScene(name, [name](Scene& s) { s.createObject(name); });
  }
  void TearDown() override {
    Engine::instance().resetAll();
    Debug::setEcho(true);
    Debug::removeListener(listener);
  }

  static Scene& scene() { return Engine::instance().scene(); }
  static std::string sceneName() { return scene().name(); }

  // Loads a scene by name as the driver loads the first scene.
  void start(const std::string& name) {
    SceneManager::loadScene(name);
    Engine::instance().endFrame();
  }
  // A new process on the same data directory: store reopened, profiles not yet loaded.
  void restartProcess() {
    Engine::instance().reset();
    SceneManager::reset();
    ProfileManager::resetForTests();
    PlayerPrefs::close();
    ASSERT_TRUE(PlayerPrefs::open(dataDir));
    Language::ChangeLangToEn();
  }

  // One frame in the drivers' order, with this input; headless unless view draws.
  void frame(const InputFrame& input = {}) { frame(input, {GuiScreen::width(), GuiScreen::height(), nullptr, nullptr}); }
  void frame(const InputFrame& input, const FrameView& view) {
    runFrame(gameFrameHooks([&input] { return input; }), kFrameSeconds, view);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrameSeconds + 0.5f)); }
  // Frames until the named scene is the current one; false when it does not come in time.
  bool runUntilScene(const std::string& name, float maxSeconds = 5) {
    for (int i = 0; i < static_cast<int>(maxSeconds / kFrameSeconds); ++i) {
      if (sceneName() == name) return true;
      frame();
    }
    return sceneName() == name;
  }

  // The mouse pressed and released over the middle of a shown object, as a player clicks.
  void click(const std::string& objectName) {
    GameObject* o = scene().find(objectName);
    ASSERT_NE(o, nullptr) << objectName << " is not shown";
    UiGeometry g;
    ASSERT_TRUE(scene().system<UiSystem>().geometryOf(*o, g)) << objectName << " is not on a canvas";
    mouseAt(g.screen().center(), true);
    mouseAt(g.screen().center(), false);
  }
  // The mouse at a point in screen pixels (top-left origin), held or not, for one frame.
  void mouseAt(Vector2 screenPoint, bool held) {
    InputFrame f;
    f.mousePosition = {screenPoint.x, static_cast<float>(GuiScreen::height()) - screenPoint.y};
    f.mouseHeld[0] = held;
    frame(f);
  }
  // A key held for a frame and then released.
  void tapKey(KeyCode key) {
    InputFrame down;
    down.key(key) = true;
    frame(down);
    frame();
  }

  Text* text(const std::string& objectName) const {
    GameObject* o = scene().findIncludingInactive(objectName);
    return o ? o->getComponent<Text>() : nullptr;
  }
  std::string textOf(const std::string& objectName) const {
    Text* t = text(objectName);
    return t ? t->text : "<no text " + objectName + ">";
  }
  bool shown(const std::string& objectName) const { return scene().find(objectName) != nullptr; }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dataDir;
  TempFolder tempFolder{"circuitsix-flow"};
  HeadlessQualityLevels quality;
  int listener = 0;
  std::vector<std::string> logLines;

 private:
  // The driver's keys and pad for the UI focus: arrows or d-pad move it, Enter or A presses.
  static void feedFocus() {
    if (Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::JoystickDpadUp)) UiFocus::navigate(UiNavigation::Up);
    if (Input::getKeyDown(KeyCode::DownArrow) || Input::getKeyDown(KeyCode::JoystickDpadDown))
      UiFocus::navigate(UiNavigation::Down);
    if (Input::getKeyDown(KeyCode::LeftArrow) || Input::getKeyDown(KeyCode::JoystickDpadLeft))
      UiFocus::navigate(UiNavigation::Left);
    if (Input::getKeyDown(KeyCode::RightArrow) || Input::getKeyDown(KeyCode::JoystickDpadRight))
      UiFocus::navigate(UiNavigation::Right);
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::JoystickA)) UiFocus::submit();
  }
};

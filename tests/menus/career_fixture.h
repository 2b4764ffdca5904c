#pragma once
// The race-choice and shop screens headless, on the menu flow's fixture: the real "CareerMod",
// "QuickRace", "Buy", "Showroom" and "Achievement" scenes, the race scenes as stand-ins, and
// helpers that click a given object or find one under another.
#include <string>

#include "content/screens/career_screens.h"
#include "flow_fixture.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"

class CareerScreenTest : public FlowTest {
 protected:
  void SetUp() override {
    registerCareerScreens();
    FlowTest::SetUp();
    for (int map = 0; map < GameData::MAP_COUNT; ++map) {
      const std::string name = GameData::raceSceneName(static_cast<MAP_NAME>(map));
      SceneManager::registerScene(name, [name](Scene& s) { s.createObject("RaceStandIn"); });
    }
  }

  // Opens a screen as the driver opens its first scene, and lets it start and its tiles
  // move into place.
  void open(const std::string& name) {
    SceneManager::reset();  // a hand-off a test left in flight
    start(name);
    seconds(0.4f);
    ASSERT_EQ(sceneName(), name);
  }

  // A player's click on the middle of this object (it must be shown on a canvas).
  void clickOn(GameObject* o) {
    ASSERT_NE(o, nullptr);
    UiGeometry g;
    ASSERT_TRUE(scene().system<UiSystem>().geometryOf(*o, g)) << o->name() << " is not shown";
    mouseAt(g.screen().center(), true);
    mouseAt(g.screen().center(), false);
  }
  static GameObject* child(GameObject* parent, const std::string& path) {
    if (!parent) return nullptr;
    Transform* t = parent->transform().find(path);
    return t ? &t->gameObject() : nullptr;
  }
  static bool isShown(GameObject* o) { return o && o->activeInHierarchy(); }
  static std::string textIn(GameObject* parent, const std::string& path) {
    GameObject* o = child(parent, path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text : "<no text " + path + ">";
  }

  static UserProfile& user() { return *ProfileManager::userProfile; }
  // Profiles as a fresh process finds them, before the first screen.
  static void loadProfiles() { ProfileManager::init(); }
};

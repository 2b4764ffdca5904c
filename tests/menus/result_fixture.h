#pragma once
// A race scene stand-in with the real win, lose, pause and loading panels: a "GameManager"
// with its Game, a square circuit and bare cars made from stand-in templates, so the race
// runs its countdown and clock headless without the world. Registered as every "SLevel_<n>".
#include <algorithm>
#include <string>

#include "content/screens/race_panels.h"
#include "flow_fixture.h"
#include "menus/game_over_menu.h"
#include "menus/pause_menu.h"
#include "menus/level_complete.h"
#include "race/base_car_manager.h"
#include "race/car_manager.h"
#include "race/map.h"
#include "race/path.h"

class ResultTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    registerStandInCars();
    for (int n = 0; n < GameData::MAP_COUNT; ++n)
      SceneManager::registerScene(GameData::raceSceneName(static_cast<MAP_NAME>(n)), buildStandInRace);
    ProfileManager::init();
  }

  static void buildStandInRace(Scene& s) {
    GameObject& mapObject = s.createObject("Map");
    Map& map = mapObject.addComponent<Map>();
    Path& path = s.createObject("MainPath").addComponent<Path>();
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{0, 0, 40}, Vector3{40, 0, 40}, Vector3{40, 0, 0}})
      path.waypointList.emplace_back(p);
    map.pathList.push_back(&path);
    for (int i = 0; i < 6; ++i) {
      GameObject& point = s.createObject("Grid_" + std::to_string(i), &mapObject.transform());
      point.transform().setPosition({static_cast<float>(i) * 3, 0, -5.0f - static_cast<float>(i)});
      map.spawnPointsList.push_back(&point.transform());
    }
    Game& game = s.createObject(Game::OBJECT_NAME).addComponent<Game>();
    game.map = &map;
    buildRacePanels(s, game);
  }
  static void registerStandInCars() {
    for (int i = 0; i < GameData::CAR_COUNT; ++i) {
      const CAR_NAME car = static_cast<CAR_NAME>(i);
      const std::string name = BaseCarManager::getCarTemplateName(car);
      Resources::registerTemplate(BaseCarManager::getCarTemplate(car),
                                  [name](Scene& scene, const Vector3& at, const Quaternion& rotation) -> GameObject& {
                                    GameObject& o = scene.createObject(name);
                                    o.transform().setPosition(at);
                                    o.transform().setRotation(rotation);
                                    return o;
                                  });
    }
  }

  // Loads the race of the configured map and runs it past the countdown until its clock shows
  // raceSeconds.
  Game& race(float raceSeconds) {
    Time::setTimeScale(1);  // as leaving the last race left it
    start(GameData::raceSceneName(GameData::selectedMap));
    Game* g = Game::find();
    EXPECT_NE(g, nullptr);
    while (Game::GameState() != GAME_STATE::RUNNING && Time::timeSinceLevelLoad() < 10) frame();
    EXPECT_EQ(Game::GameState(), GAME_STATE::RUNNING);
    while (g && g->DeltaTime() < raceSeconds) frame();
    return *g;
  }
  // The player at a place (1 = first) in the standings and with laps still to drive.
  static void standings(Game& game, int place, int lapsLeft) {
    CarManager& cars = *game.carManager;
    auto& order = cars.carDistance;
    auto at = std::find_if(order.begin(), order.end(), [](const auto& d) { return d->ID() == 0; });
    std::iter_swap(at, order.begin() + (place - 1));
    cars.playerInfo()->numberRaces = lapsLeft;
  }

  bool panelShown(const char* name) const { return scene().find(name) != nullptr; }
};

// A text of one panel of the current scene (the panels share their field names).
inline std::string panelText(const char* panel, const char* field) {
  GameObject* p = Engine::instance().scene().findIncludingInactive(panel);
  if (!p) return "<no panel>";
  for (Text* text : p->getComponentsInChildren<Text>(true))
    if (text->gameObject().name() == field) return text->text;
  return "<no text>";
}

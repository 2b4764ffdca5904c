#pragma once
// A fresh engine, an in-memory profile store, the initial race configuration and a race scene
// made by hand: a "GameManager" with a Game, a Map with a square main path, and bare car
// objects. Nothing from content/ is needed.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/game_data.h"
#include "race/map.h"
#include "race/path.h"

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

class RaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    QualityLevels::use(&quality);
    Engine::instance().loadSceneNow("SLevel_0", nullptr);
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
    Debug::setEcho(false);
    ProfileManager::init();
  }
  void TearDown() override {
    Debug::setEcho(true);
    Debug::removeListener(listener);
    Engine::instance().resetAll();
  }

  Scene& scene() { return Engine::instance().scene(); }
  void frames(int n, float dt = 0.02f) {
    const FrameHooks hooks = gameFrameHooks([] { return InputFrame{}; });
    for (int i = 0; i < n; ++i) runFrame(hooks, dt);
  }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Path& makePath(const std::string& name, const std::vector<Vector3>& points, float defaultRadius = 1) {
    Path& path = scene().createObject(name).addComponent<Path>();
    path.defaultRadius = defaultRadius;
    for (const Vector3& p : points) path.waypointList.emplace_back(p);
    return path;
  }
  // The square circuit: waypoint 0 is the line at the origin; sides of 10 units.
  static std::vector<Vector3> square() { return {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}; }

  Map& makeMap(int gridPoints = 6) {
    GameObject& object = scene().createObject("Map");
    Map& map = object.addComponent<Map>();
    map.pathList.push_back(&makePath("MainPath", square()));
    for (int i = 0; i < gridPoints; ++i) {
      GameObject& point = scene().createObject("Grid_" + std::to_string(i), &object.transform());
      point.transform().setPosition({static_cast<float>(i) * 3, 0, -5.0f - static_cast<float>(i)});
      point.transform().setRotation(Quaternion::euler(0, static_cast<float>(i) * 10, 0));
      map.spawnPointsList.push_back(&point.transform());
    }
    return map;
  }
  Game& makeGame(Map& map) {
    Game& game = scene().createObject(Game::OBJECT_NAME).addComponent<Game>();
    game.map = &map;
    return game;
  }
  GameObject& makeCar(const std::string& name, const Vector3& position, int layer) {
    GameObject& car = scene().createObject(name);
    car.transform().setPosition(position);
    car.setLayer(layer);
    return car;
  }
  // Cars 0..count-1 (0 the player's), adopted by a manager without spawning.
  CarManager& adoptCars(Game& game, int count, const Vector3& at = {0, 0, -5}) {
    std::vector<GameObject*> cars;
    for (int i = 0; i < count; ++i)
      cars.push_back(&makeCar(i == 0 ? "Player" : "Enemy_" + std::to_string(i), at, i == 0 ? 11 : 10));
    game.carManager = std::make_unique<CarManager>(&game, cars);
    return *game.carManager;
  }

  // Every car template as a bare object named after it (no vehicle components), so the car
  // manager can spawn headless. spawnedTemplates() lists what was made, in order.
  static std::vector<std::string>& spawnedTemplates() {
    static std::vector<std::string> made;
    return made;
  }
  static void registerBareCarTemplates() {
    spawnedTemplates().clear();
    for (int i = 0; i < GameData::CAR_COUNT; ++i) {
      const std::string name = BaseCarManager::getCarTemplateName(static_cast<CAR_NAME>(i));
      Resources::registerTemplate(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(i)),
                                  [name](Scene& scene, const Vector3& position, const Quaternion& rotation) -> GameObject& {
                                    GameObject& car = scene.createObject(name);
                                    car.transform().setPosition(position);
                                    car.transform().setRotation(rotation);
                                    scene.createObject("body", &car.transform());
                                    spawnedTemplates().push_back(name);
                                    return car;
                                  });
    }
  }
  // A new race scene, as a restart would give: fresh engine scene, profiles kept.
  void newScene() {
    Engine::instance().reset();
    Time::setTimeScale(1.0f);
    Game::gameState = GAME_STATE::START;
    Engine::instance().loadSceneNow("SLevel_0", nullptr);
  }

  HeadlessQualityLevels quality;
  int listener = 0;
  std::vector<std::string> logLines;
};

/*
 * Ties scene names to the functions that build them, and registers the car templates the scenes
 * draw on. Each race scene carries its map number in its builder, and the autopilot flag is read
 * when a race is built, not when it is registered.
 */
#include "content/game_content.h"

#include <string>

#include "content/screens/career_screens.h"
#include "content/screens/flow_screens.h"
#include "content/screens/race_panels.h"
#include "content/world/car_templates.h"
#include "content/world/race_world.h"
#include "menus/screen_capture.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "race/autopilot.h"
#include "race/game_data.h"

namespace {
bool autopilot = false;

void buildRaceScene(Scene& scene, int mapNumber) {
  RaceWorld world = buildRaceWorld(scene, mapNumber);
  // The panels need a game to refer to, so a world without one gets none.
  if (world.game) buildRacePanels(scene, *world.game);
  addScreenCaptureIfDevelopment(scene);
  if (autopilot && world.gameManager) world.gameManager->addComponent<Autopilot>();
}
}  // namespace

namespace GameContent {
void registerGameContent() {
  registerCarTemplates();
  registerFlowScreens();
  registerCareerScreens();
  // The builder runs after this loop has ended, so it must hold its own copy of the map number.
  for (int map = 0; map < GameData::MAP_COUNT; ++map)
    SceneManager::registerScene("SLevel_" + std::to_string(map), [map](Scene& s) { buildRaceScene(s, map); });
}

const char* startSceneName() { return "Startup"; }

void setAutopilot(bool on) { autopilot = on; }
}  // namespace GameContent

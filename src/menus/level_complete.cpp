/*
 * Handles the win panel's buttons. NEXT repeats leaveFor's ad, time scale and save steps, then
 * loads the scene itself.
 */
#include "menus/level_complete.h"

#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"

void LevelComplete::OnClick(const std::string& action) {
  if (action == "NEXT") {
    GameOver();
    Time::setTimeScale(1);
    PlayerPrefs::instance().save();
    SceneManager::loadScene("CareerMod");
  } else if (action == "RESTART") {
    restart();
  } else if (action == "HOME") {
    leaveFor("MainMenu");
  }
}

/*
 * Runs the pause panel: RESUME shows a loaded ad, saves and hands back to the race, while the
 * other words leave through the inherited exits.
 */
#include "menus/pause_menu.h"

#include "menus/menu_focus.h"
#include "platform/store/player_prefs.h"
#include "race/game.h"

void PauseMenu::update() {
  if (MenuFocus::takeBackOrPause()) OnClick("RESUME");
}

void PauseMenu::OnClick(const std::string& action) {
  if (action == "RESUME") {
    GameOver();
    PlayerPrefs::instance().save();
    // resumeGame restores the time scale and hides this panel.
    if (Game* g = game()) g->resumeGame();
  } else if (action == "RESTART") {
    restart();
  } else if (action == "HOME") {
    leaveFor("MainMenu");
  }
}

/*
 * Translates the lose panel's button words into the inherited exits; other words do nothing.
 */
#include "menus/game_over_menu.h"

void GameOverMenu::OnClick(const std::string& action) {
  if (action == "NEXT")
    leaveFor("CareerMod");
  else if (action == "RESTART")
    restart();
  else if (action == "HOME")
    leaveFor("MainMenu");
}

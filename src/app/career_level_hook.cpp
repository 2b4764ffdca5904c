#include "app/game_hooks.h"

#include "race/game_data.h"

// Until the career screen's level table is linked, a career level races as career level 0.
bool GameHooks::configureCareerLevel(int level) {
  GameData::resetToInitialValues();
  GameData::level = level;
  GameData::selectedMap = MAP_NAME::HANOI;
  return true;
}

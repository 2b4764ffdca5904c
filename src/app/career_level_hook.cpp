/*
 * Checks a career level number, then resets the race data before writing that level's
 * configuration.
 */
#include "app/game_hooks.h"

#include "menus/career_levels.h"
#include "race/game_data.h"

bool GameHooks::configureCareerLevel(int level) {
  if (level < 0 || level >= CareerLevels::COUNT) return false;
  GameData::resetToInitialValues();
  CareerLevels::writeRaceConfiguration(level);
  return true;
}

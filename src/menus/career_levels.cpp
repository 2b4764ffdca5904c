/*
 * Holds the career as a constant table and answers questions about it by index. level hands out a
 * copy of a row, and both lockState and writeRaceConfiguration read through it, so its range check
 * covers them too. The lock is worked out from star counts the caller passes in, with no look at
 * the profile, while the chosen race goes out through GameData.
 */
#include "menus/career_levels.h"

#include "platform/ui/messages.h"

namespace {
using M = MAP_NAME;
using G = GAME_MODE;
constexpr int PREV = CareerLevels::OPENS_WITH_PREVIOUS;

// Columns: map, mode, laps, duration, checkpoints, opponents, starsToOpen. A row's position is its
// level index, so inserting a row renumbers those after it. Where a star total is given it is
// three times the index: row 4 needs 12, row 22 needs 66. With too few rows the rest would
// silently take CareerLevel's defaults.
constexpr CareerLevel kLevels[CareerLevels::COUNT] = {
    {M::HANOI, G::NORMAL, 2, 0, 0, 4, 0},
    {M::CHINA, G::NORMAL, 3, 0, 0, 5, PREV},
    {M::TOKYO, G::CHECK_POINT, 0, 90, 3, 3, PREV},
    {M::PARIS, G::TIME_TRIAL, 0, 120, 0, 4, PREV},
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 5, 12},
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 3, 15},
    {M::HANOI, G::NORMAL, 1, 0, 0, 3, 18},
    {M::CHINA, G::CHECK_POINT, 0, 90, 4, 4, 21},
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 1, 24},
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 1, 27},
    {M::NEWYORK, G::TIME_TRIAL, 0, 120, 0, 4, PREV},
    {M::TOKYO, G::CHECK_POINT, 0, 90, 5, 2, PREV},
    {M::HANOI, G::CHECK_POINT, 0, 90, 5, 3, PREV},
    {M::CHINA, G::TIME_TRIAL, 0, 90, 0, 3, PREV},
    {M::PARIS, G::CHECK_POINT, 0, 90, 6, 5, PREV},
    {M::NEWYORK, G::NORMAL, 3, 0, 0, 5, PREV},
    {M::NEVADA, G::CHECK_POINT, 0, 90, 6, 2, PREV},
    {M::PARIS, G::TIME_TRIAL, 0, 90, 0, 4, PREV},
    {M::HANOI, G::NORMAL, 3, 0, 0, 4, PREV},
    {M::CHINA, G::NORMAL, 3, 0, 0, 5, PREV},
    {M::TOKYO, G::CHECK_POINT, 0, 120, 6, 3, PREV},
    {M::PARIS, G::TIME_TRIAL, 0, 120, 0, 4, PREV},
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 5, 66},
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 3, 69},
    {M::HANOI, G::NORMAL, 1, 0, 0, 3, 72},
    {M::CHINA, G::CHECK_POINT, 0, 120, 6, 4, 75},
    {M::NEWYORK, G::NORMAL, 2, 0, 0, 1, 78},
    {M::NEVADA, G::TIME_TRIAL, 0, 90, 0, 1, 81},
    {M::NEWYORK, G::TIME_TRIAL, 0, 120, 0, 4, PREV},
    {M::TOKYO, G::CHECK_POINT, 0, 120, 7, 2, PREV},
    {M::HANOI, G::CHECK_POINT, 0, 120, 7, 3, PREV},
    {M::CHINA, G::TIME_TRIAL, 0, 90, 0, 3, PREV},
    {M::PARIS, G::CHECK_POINT, 0, 150, 8, 5, PREV},
    {M::NEWYORK, G::NORMAL, 3, 0, 0, 5, PREV},
    {M::NEVADA, G::CHECK_POINT, 0, 150, 9, 2, PREV},
    {M::PARIS, G::TIME_TRIAL, 0, 90, 0, 4, PREV},
};

bool inLevels(int index) { return index >= 0 && index < CareerLevels::COUNT; }
}  // namespace

namespace CareerLevels {

CareerLevel level(int index) {
  // The default level has starsToOpen -1, so lockState judges an index outside the table by
  // previousStars.
  if (!inLevels(index)) return CareerLevel{};
  return kLevels[index];
}

std::string modeLabel(GAME_MODE mode) {
  switch (mode) {
    case GAME_MODE::TIME_TRIAL:
      return Messages::tr("TIME TRIAL");
    case GAME_MODE::CHECK_POINT:
      return Messages::tr("CHECK POINT");
    default:
      return Messages::tr("NORMAL");
  }
}

LockState lockState(int index, int playerStars, int previousStars) {
  const int needed = level(index).starsToOpen;
  if (needed == 0) return {};
  if (needed > 0) {
    // Level 4 needs 12 stars: 11 leave it locked, 12 open it.
    if (playerStars < needed) return {true, Messages::tr("You have to get 3 stars at all lower level to play this!")};
    return {};
  }
  // The level before is index - 1 counted from 0, which is index counted from 1. Locked index 1
  // therefore names level 1, the first one.
  if (previousStars <= 0) return {true, Messages::format("You have to finish level {0} to play this!", {std::to_string(index)})};
  return {};
}

void writeRaceConfiguration(int index) {
  const CareerLevel l = level(index);
  GameData::selectedMap = l.map;
  GameData::selectedMode = l.mode;
  GameData::numberEnemies = l.opponents;
  switch (l.mode) {
    case GAME_MODE::NORMAL:
      GameData::numberRaces = l.laps;
      break;
    case GAME_MODE::TIME_TRIAL:
      GameData::duration = l.duration;
      break;
    case GAME_MODE::CHECK_POINT:
      GameData::duration = l.duration;
      GameData::numberCheckpoints = l.checkpoints;
      break;
  }
  GameData::level = index;
}

}  // namespace CareerLevels

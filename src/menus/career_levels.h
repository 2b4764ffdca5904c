#pragma once
// The 36 career levels: map, mode, limits, opponents and what opens each one. Levels are
// counted from 0 here and from 1 in the player's messages.
#include <string>

#include "race/game_data.h"

struct CareerLevel {
  MAP_NAME map = MAP_NAME::HANOI;
  GAME_MODE mode = GAME_MODE::NORMAL;
  int laps = 2;         // NORMAL levels
  float duration = 0;   // seconds; TIME_TRIAL and CHECK_POINT levels
  int checkpoints = 0;  // CHECK_POINT levels
  int opponents = 5;
  // 0: always open; -1: open once the level before has a star; otherwise the star total needed.
  int starsToOpen = -1;
};

namespace CareerLevels {
inline constexpr int COUNT = 36;
inline constexpr int OPENS_WITH_PREVIOUS = -1;

// An index outside 0..35 gives a NORMAL race on HANOI with 2 laps and 5 opponents.
CareerLevel level(int index);

// "NORMAL", "TIME TRIAL", "CHECK POINT"; anything else shows as "NORMAL".
std::string modeLabel(GAME_MODE mode);

// Whether the player may race the level, and the message for a locked one ("" when open).
struct LockState {
  bool locked = false;
  std::string message;
};
// playerStars: the player's star total; previousStars: the stars of level index - 1 (0 when
// there is no such level).
LockState lockState(int index, int playerStars, int previousStars);

// Writes the level's race into GameData: map, mode, opponents, the limits of its mode (the
// others keep their values) and level = index.
void writeRaceConfiguration(int index);
}  // namespace CareerLevels

#pragma once
// What the win and lose screens show for a finished race: place, laps, race time and coins
// earned, worked out from the race's values alone so every rule can be checked on its own.
#include <string>

#include "race/game_data.h"

struct RaceResult {
  int place = 0;            // the player's place, 1 = first
  int lapsLeft = 0;         // laps still to drive (counts down from the race's lap count)
  float raceSeconds = 0;    // the race clock
  int reward = 0;           // coins of the result, as the race controller set them
  int dollar = 0;           // coins picked up on the track
  int level = -1;           // career level, or -1 for a quick race
  int levelStars = 0;       // stars stored for that career level (0: never finished)
  GAME_MODE mode = GAME_MODE::NORMAL;
  int numberRaces = 0;      // the race's lap count
  bool hasStandings = true; // false when the race has no cars to rank
};

struct ResultTexts {
  std::string rank, laps, time, reward;
};

// Laps driven; a finished normal race counts one lap past its last, so NORMAL is capped at
// the lap count. The timed modes show the plain difference.
int lapsDriven(const RaceResult& result);
// Whole seconds as minutes ":" seconds, no leading zeros: 65 s gives "1:5".
std::string raceTimeText(float seconds);
// A career level already won pays 40 % of the reward (single precision, truncated).
int shownReward(const RaceResult& result);
// Every text; rank and laps stay empty without standings.
ResultTexts composeResultTexts(const RaceResult& result);

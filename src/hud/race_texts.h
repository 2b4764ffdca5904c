#pragma once
// The race display's read-outs as text, from the race's numbers. Numbers are plain decimals
// with no leading zeros (a clock of 65 s reads 1:5).
#include <string>

#include "race/game_data.h"

namespace RaceTexts {
// Shown speed: the whole part of 3 x units per second.
std::string speed(float unitsPerSecond);
// "2/6": the player's place and the number of cars.
std::string place(int playerOrder, int cars);
// The lap shown for the laps still to drive (CarInfo::NumberRaces): in NORMAL it never
// passes the race's lap count; TIME_TRIAL counts on without a cap.
int lapNumber(GAME_MODE mode, int raceLaps, int lapsStillToDrive);
// "minutes:seconds" of the whole seconds of a non-negative time.
std::string clock(float seconds);
// Time left of a time-limited race, never below 0.
float remaining(float duration, float raceClock);
// The countdown digit for the countdown value 0..3: 3, then 2, then 1.
int countdownDigit(float countdown);
}  // namespace RaceTexts

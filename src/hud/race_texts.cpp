#include "hud/race_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Whole part of a float as an int, clamped so that an absurd value (a bad --duration) never
// overflows the conversion.
int wholePart(float value) {
  if (std::isnan(value)) return 0;
  constexpr float kLimit = 2.0e9f;
  return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}
}  // namespace

namespace RaceTexts {

std::string speed(float unitsPerSecond) { return std::to_string(wholePart(unitsPerSecond * 3.0f)); }

std::string place(int playerOrder, int cars) { return std::to_string(playerOrder) + "/" + std::to_string(cars); }

int lapNumber(GAME_MODE mode, int raceLaps, int lapsStillToDrive) {
  const int lap = raceLaps - lapsStillToDrive;
  return mode == GAME_MODE::NORMAL ? std::min(lap, raceLaps) : lap;
}

std::string clock(float seconds) {
  const int s = std::max(0, wholePart(seconds));
  return std::to_string(s / 60) + ":" + std::to_string(s % 60);
}

float remaining(float duration, float raceClock) { return std::max(0.0f, duration - raceClock); }

int countdownDigit(float countdown) { return std::abs(3 - wholePart(countdown)); }

}  // namespace RaceTexts

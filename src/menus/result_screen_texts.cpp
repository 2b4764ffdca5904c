/*
 * Turns the raw values of a finished race into display strings; composeResultTexts calls the other
 * three functions, none of which keeps state or changes its input.
 */
#include "menus/result_screen_texts.h"

#include <climits>

namespace {
constexpr float kWonLevelRewardShare = 0.4f;
}  // namespace

int lapsDriven(const RaceResult& result) {
  int laps = result.numberRaces - result.lapsLeft;
  if (result.mode == GAME_MODE::NORMAL && laps > result.numberRaces) laps = result.numberRaces;
  return laps;
}

std::string raceTimeText(float seconds) {
  // A clock that is not a number, negative or past what an int holds shows its nearest end.
  long long t = 0;
  if (seconds >= static_cast<float>(INT_MAX))
    t = INT_MAX;
  else if (seconds > 0)
    t = static_cast<long long>(seconds);
  return std::to_string(t / 60) + ":" + std::to_string(t % 60);
}

int shownReward(const RaceResult& result) {
  int r = result.reward;
  // A reward of 99 for a level that has stars becomes 39.6, cut to 39; with 5 coins picked up the
  // text then reads "44$".
  if (result.level != -1 && result.levelStars > 0)
    r = static_cast<int>(static_cast<float>(r) * kWonLevelRewardShare);
  return r;
}

ResultTexts composeResultTexts(const RaceResult& result) {
  ResultTexts t;
  if (result.hasStandings) {
    t.rank = std::to_string(result.place);
    t.laps = std::to_string(lapsDriven(result));
  }
  t.time = raceTimeText(result.raceSeconds);
  // Widened before adding, so two large int amounts cannot overflow the sum.
  t.reward = std::to_string(static_cast<long long>(shownReward(result)) + result.dollar) + "$";
  return t;
}

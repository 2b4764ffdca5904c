#include "race/career_reward.h"

namespace {
constexpr int kStarCounts = 3;
constexpr int kModeCount = 3;

// Coins for 1, 2 and 3 stars by map, and the bonus by mode on top.
constexpr int kMapBase[GameData::MAP_COUNT][kStarCounts] = {
    {500, 1000, 1500},  // TOKYO
    {200, 500, 1000},   // HANOI
    {500, 1000, 1500},  // NEWYORK
    {500, 1000, 2500},  // NEVADA
    {500, 1000, 2000},  // CHINA
    {500, 1000, 2500},  // PARIS
};
constexpr int kModeBonus[kModeCount][kStarCounts] = {
    {50, 100, 200},    // NORMAL
    {200, 500, 1000},  // TIME_TRIAL
    {20, 200, 500},    // CHECK_POINT
};
}  // namespace

int careerReward(MAP_NAME map, GAME_MODE mode, int stars) {
  if (stars < 1 || stars > kStarCounts) return 0;
  const int m = static_cast<int>(map);
  const int g = static_cast<int>(mode);
  const int base = m >= 0 && m < GameData::MAP_COUNT ? kMapBase[m][stars - 1] : 0;
  const int bonus = g >= 0 && g < kModeCount ? kModeBonus[g][stars - 1] : 0;
  return base + bonus;
}

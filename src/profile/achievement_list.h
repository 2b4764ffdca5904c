#pragma once
// The names and descriptions of the 17 achievements, as the achievements screen lists them.
#include <string>

namespace AchievementList {
inline constexpr int COUNT = 17;
// The empty text for an id outside 0..16.
std::string getAchievementName(int id);
std::string getAchievementDescription(int id);
}  // namespace AchievementList

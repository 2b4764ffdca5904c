/*
 * Looks up an achievement's name or description by id in a fixed table built into the program.
 * Both getters go through entry(), which turns an id outside the table into null, and they copy
 * the text found into a string of the caller's own.
 */
#include "profile/achievement_list.h"

#include <array>
#include <string_view>

namespace AchievementList {
namespace {
struct Entry {
  std::string_view name;
  std::string_view description;
};

// A row's position is its achievement id, and AchievementProfile::isReachAchievement switches on
// the same numbers: row 2, HAVE 5 CARS, belongs to its case 2, owned > 4. Reorder both together.
constexpr std::array<Entry, COUNT> ENTRIES = {{
    {"FIRST BLOOD", "WIN 1 ROUND IN CAREER MODE"},
    {"NEW-CAR SMELL", "BUY A NEW CAR"},
    {"CAR COLLECTOR", "HAVE 5 CARS"},
    {"CAR NUT", "BUY ALL CARS"},
    {"ALL-STAR", "EARN ALL STARS IN CAREER"},
    {"BLAZIN' FAST", "REACH A TOP SPEED OVER 300KM/H"},
    {"HANDYMAN", "BUY YOUR FIRST CAR UPGRADE"},
    {"THE MECHANIC", "BUY ALL UPGRADES OF 1 CAR"},
    {"HOT HAND", "WIN 10 ROUND IN QUICK RACE MODE"},
    {"FURIOUS FIFTY", "WIN 50 ROUND IN QUICK RACE MODE"},
    {"CENTURION", "WIN 100 ROUND IN QUICK RACE MODE"},
    {"SHARE THE PAIN", "SHARE ON FACEBOOK 3 TIMES"},
    {"SLOW AND STEADY", "WIN A CAREER MODE WITHOUT USING NITRO"},
    {"PLUGGED IN", "CONNECT WITH FACEBOOK"},
    {"MAX POWER", "FULLY UPGRADE 2 CAR"},
    {"CRANK IT UP", "FULLY UPGRADE 5 CAR"},
    {"ULTIMATE UPGRADE", "FULLY UPGRADE 10 CAR"},
}};

const Entry* entry(int id) { return id >= 0 && id < COUNT ? &ENTRIES[static_cast<std::size_t>(id)] : nullptr; }
}  // namespace

std::string getAchievementName(int id) {
  const Entry* found = entry(id);
  return found ? std::string(found->name) : std::string();
}

std::string getAchievementDescription(int id) {
  const Entry* found = entry(id);
  return found ? std::string(found->description) : std::string();
}
}  // namespace AchievementList

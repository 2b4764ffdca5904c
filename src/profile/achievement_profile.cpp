/*
 * Keeps the achievement counters in memory and in the preference store, and works out on request
 * whether an achievement is reached. Each setter changes its field and writes the entry at once,
 * but leaves flushing the store to others; saveDefaultValue does flush. The conditions combine
 * these counters with the cars and levels of ProfileManager's live user profile, so an answer
 * follows the present state and is not remembered.
 */
#include "profile/achievement_profile.h"

#include <algorithm>
#include <limits>

#include "profile/profile_manager.h"

void AchievementProfile::setIsReachTopSpeed(bool value) {
  isReachTopSpeed = value;
  setBool(REACH_MAX_SPEED, value);
}

// The tag reads the opposite way to the value: a true stored under WIN_CAREER_WITHOUT_NITRO means
// the achievement is still open, as case 12 reports it reached when the flag is false.
void AchievementProfile::setIsNitroUsed(bool value) {
  isNitroUsed = value;
  setBool(WIN_CAREER_WITHOUT_NITRO, value);
}

void AchievementProfile::setNumberQuickRaceWon(int value) {
  numberQuickRaceWon = value;
  setInt(NUMBER_QUICK_RACE_WON, value);
}

void AchievementProfile::setShareFacebookTime(int value) {
  shareFacebookTime = value;
  setInt(SHARE_FACEBOOK_TIME, value);
}

void AchievementProfile::setIsConnectFacebook(bool value) {
  isConnectFacebook = value;
  setBool(CONNECT_FACEBOOK, value);
}

bool AchievementProfile::isReachAchievement(int id) const {
  if (!ProfileManager::userProfile) return false;
  const UserProfile& user = *ProfileManager::userProfile;
  const auto& cars = user.CarProfile();
  const auto& levels = user.MapProfile();
  auto owned = std::count_if(cars.begin(), cars.end(), [](const CarProfile& car) { return car.IsBought(); });
  auto fullyUpgraded = std::count_if(cars.begin(), cars.end(), [](const CarProfile& car) { return car.isFullyUpgraded(); });
  switch (id) {
    case 0: return std::any_of(levels.begin(), levels.end(), [](const MapProfile& level) { return level.LastReward() != 0; });
    // The search starts at the second car because car 0 is owned from the first run. The size
    // check keeps begin() + 1 within the list when it is empty.
    case 1: return cars.size() > 1 && std::any_of(cars.begin() + 1, cars.end(), [](const CarProfile& car) { return car.IsBought(); });
    case 2: return owned > 4;
    case 3: return owned > 9;
    // all_of is true for an empty range, so without the first test a profile with no levels would
    // have earned all stars.
    case 4: return !levels.empty() && std::all_of(levels.begin(), levels.end(), [](const MapProfile& level) { return level.LastReward() == 3; });
    case 5: return isReachTopSpeed;
    case 6:
      return std::any_of(cars.begin(), cars.end(), [](const CarProfile& car) {
        return car.Acceleration() > 0 || car.Speed() > 0 || car.Handling() > 0 || car.Nitro() > 0;
      });
    case 7: return fullyUpgraded > 0;
    case 8: return numberQuickRaceWon > 9;
    case 9: return numberQuickRaceWon > 49;
    case 10: return numberQuickRaceWon > 99;
    case 11: return shareFacebookTime > 2;
    case 12: return !isNitroUsed;
    case 13: return isConnectFacebook;
    case 14: return fullyUpgraded > 1;
    case 15: return fullyUpgraded > 4;
    case 16: return fullyUpgraded > 9;
    default: return false;
  }
}

void AchievementProfile::saveDefaultValue() {
  setIsReachTopSpeed(false);
  // True is the unreached state here; false would report achievement 12 on a fresh profile.
  setIsNitroUsed(true);
  setNumberQuickRaceWon(0);
  setShareFacebookTime(0);
  setIsConnectFacebook(false);
  saveStore();
}

void AchievementProfile::load() {
  constexpr int MAX_COUNT = std::numeric_limits<int>::max();
  isReachTopSpeed = loadBool(REACH_MAX_SPEED, false);
  isNitroUsed = loadBool(WIN_CAREER_WITHOUT_NITRO, true);
  numberQuickRaceWon = loadInt(NUMBER_QUICK_RACE_WON, 0, MAX_COUNT, 0);
  shareFacebookTime = loadInt(SHARE_FACEBOOK_TIME, 0, MAX_COUNT, 0);
  isConnectFacebook = loadBool(CONNECT_FACEBOOK, false);
}

/*
 * Keeps the player's totals and selections beside one profile per car and career level, created in
 * index order. The setters change a field and its store entry together, while saving is a separate
 * step. The star total is derived from the level rewards, and the selected car is checked against
 * the cars of the live profile.
 */
#include "profile/user_profile.h"

#include <limits>

#include "profile/profile_manager.h"
#include "profile/saturating_add.h"

UserProfile::UserProfile() {
  carProfile.reserve(CAR_PROFILE_COUNT);
  for (int i = 0; i < CAR_PROFILE_COUNT; ++i) carProfile.emplace_back(i);
  mapProfile.reserve(MAP_PROFILE_COUNT);
  for (int i = 0; i < MAP_PROFILE_COUNT; ++i) mapProfile.emplace_back(i);
}

void UserProfile::setStar(int value) {
  star = value;
  setInt(STAR_TAG, value);
}

void UserProfile::setCash(int value) {
  cash = value;
  setInt(CASH_TAG, value);
}

void UserProfile::setSelectedCar(int value) {
  selectedCar = value;
  setInt(SELECTED_CAR_TAG, value);
}

void UserProfile::setSelectedMap(int value) {
  selectedMap = value;
  setInt(SELECTED_MAP, value);
}

void UserProfile::calculateStar() {
  int sum = 0;
  for (const auto& level : mapProfile) sum = saturatingAdd(sum, level.LastReward());
  setStar(sum);
}

void UserProfile::calculateCarUnlocked() {
  // The cars of the live profile decide, as the garage shows them.
  const UserProfile& owner = ProfileManager::userProfile ? *ProfileManager::userProfile : *this;
  const CarProfileList& cars = owner.CarProfile();
  // The range test must precede the indexing below: the setter accepts any int, and setCarProfile
  // can install a shorter list.
  bool valid = selectedCar >= 0 && static_cast<std::size_t>(selectedCar) < cars.size();
  if (valid && cars[static_cast<std::size_t>(selectedCar)].IsBought()) return;
  setSelectedCar(0);
  saveStore();
}

void UserProfile::saveDefaultValue() {
  setStar(0);
  setCash(0);
  setSelectedCar(0);
  setSelectedMap(0);
  for (auto& car : carProfile) car.saveDefaultValue();
  for (auto& level : mapProfile) level.saveDefaultValue();
  // Comes last so that the save follows the entries written above.
  saveStore();
}

void UserProfile::load() {
  // Taken as stored, not summed from the levels, which load further down; calculateStar rebuilds
  // it from their rewards.
  star = loadInt(STAR_TAG, 0, MAP_PROFILE_COUNT * MapProfile::MAX_STARS, 0);
  cash = loadInt(CASH_TAG, 0, std::numeric_limits<int>::max(), 0);
  // Both index tables (the car profiles, the career levels); a foreign value must not reach them.
  selectedCar = loadInt(SELECTED_CAR_TAG, 0, CAR_PROFILE_COUNT - 1, 0);
  selectedMap = loadInt(SELECTED_MAP, 0, MAP_PROFILE_COUNT - 1, 0);
  for (auto& car : carProfile) car.load();
  for (auto& level : mapProfile) level.load();
}

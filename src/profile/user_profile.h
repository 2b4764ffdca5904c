#pragma once
// The player's coins and stars, the selected car and career level, and the profiles of the ten
// ownable cars and the 36 career levels.
#include <string_view>
#include <vector>

#include "profile/car_profile.h"
#include "profile/map_profile.h"
#include "profile/profile.h"

// Element i is the profile of car i (a CAR_NAME value) or of career level i.
using CarProfileList = std::vector<CarProfile>;
using MapProfileList = std::vector<MapProfile>;

class UserProfile : public Profile {
 public:
  static constexpr std::string_view STAR_TAG = "star";
  static constexpr std::string_view CASH_TAG = "cash";
  static constexpr std::string_view SELECTED_CAR_TAG = "selectedCar";
  static constexpr std::string_view SELECTED_MAP = "selectedMap";
  // Cars 0..9 can be owned (the race's allCarNumber); the eleventh car of the catalogue cannot.
  static constexpr int CAR_PROFILE_COUNT = 10;
  static constexpr int MAP_PROFILE_COUNT = 36;

  // Makes every car and level profile, unloaded.
  UserProfile();

  // Total stars; set only by calculateStar.
  int Star() const { return star; }
  void setStar(int value);
  int Cash() const { return cash; }
  void setCash(int value);
  // Indexes CarProfile(); a stored value outside 0..9 loads as car 0.
  int SelectedCar() const { return selectedCar; }
  void setSelectedCar(int value);
  int SelectedMap() const { return selectedMap; }
  void setSelectedMap(int value);

  // The arrays are handed out or replaced; nothing is stored by these.
  CarProfileList& CarProfile() { return carProfile; }
  const CarProfileList& CarProfile() const { return carProfile; }
  void setCarProfile(CarProfileList value) { carProfile = std::move(value); }
  MapProfileList& MapProfile() { return mapProfile; }
  const MapProfileList& MapProfile() const { return mapProfile; }
  void setMapProfile(MapProfileList value) { mapProfile = std::move(value); }

  // Star = the sum of every level's stars (written, not saved).
  void calculateStar();
  // Falls back to car 0, and saves, when the selected car is not owned.
  void calculateCarUnlocked();

  void saveDefaultValue() override;
  void load() override;

 private:
  int star = 0;
  int cash = 0;
  int selectedCar = 0;
  int selectedMap = 0;
  CarProfileList carProfile;
  MapProfileList mapProfile;
};

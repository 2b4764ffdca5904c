/*
 * Holds one car's ownership, upgrades and colour, each stored under a tag ending in the car's
 * index so that cars share the store without clashing. Setters write the field and the entry
 * without a range check; the ranges are applied by load. The first-run ownership and colour depend
 * on the index, and saveDefaultValue and load take them from the same two helpers, so a repaired
 * entry gets what a new store would hold.
 */
#include "profile/car_profile.h"

namespace {
constexpr int FIRST_CAR_COLOR = 9;  // black
constexpr int MAX_COLOR = 10;       // the last paint colour of the race's table
}

std::string CarProfile::tagOf(std::string_view tagText) const {
  return std::string(tagText) + "_" + std::to_string(ID);
}

void CarProfile::setIsBought(bool value) {
  isBought = value;
  setBool(tagOf(BOUGHT_TAG), value);
}

void CarProfile::setAcceleration(int value) {
  acceleration = value;
  setInt(tagOf(ACCELERATION_TAG), value);
}

void CarProfile::setSpeed(int value) {
  speed = value;
  setInt(tagOf(SPEED_TAG), value);
}

void CarProfile::setHandling(int value) {
  handling = value;
  setInt(tagOf(HANDLING_TAG), value);
}

void CarProfile::setNitro(int value) {
  nitro = value;
  setInt(tagOf(NITRO_TAG), value);
}

void CarProfile::setColor(int value) {
  color = value;
  setInt(tagOf(COLOR_TAG), value);
}

bool CarProfile::firstRunIsBought() const { return ID == 0; }

int CarProfile::firstRunColor() const { return ID == 0 ? FIRST_CAR_COLOR : ID; }

bool CarProfile::isFullyUpgraded() const {
  return acceleration == MAX_UPGRADE_LEVEL && speed == MAX_UPGRADE_LEVEL && handling == MAX_UPGRADE_LEVEL &&
         nitro == MAX_UPGRADE_LEVEL;
}

void CarProfile::saveDefaultValue() {
  setIsBought(firstRunIsBought());
  setAcceleration(0);
  setSpeed(0);
  setHandling(0);
  setNitro(0);
  setColor(firstRunColor());
}

void CarProfile::load() {
  isBought = loadBool(tagOf(BOUGHT_TAG), firstRunIsBought());
  acceleration = loadInt(tagOf(ACCELERATION_TAG), 0, MAX_UPGRADE_LEVEL, 0);
  speed = loadInt(tagOf(SPEED_TAG), 0, MAX_UPGRADE_LEVEL, 0);
  handling = loadInt(tagOf(HANDLING_TAG), 0, MAX_UPGRADE_LEVEL, 0);
  nitro = loadInt(tagOf(NITRO_TAG), 0, MAX_UPGRADE_LEVEL, 0);
  // Both ends count as valid. A stored 11 on car 3 is logged and reads as 3, that car's first-run
  // colour.
  color = loadInt(tagOf(COLOR_TAG), 0, MAX_COLOR, firstRunColor());
}

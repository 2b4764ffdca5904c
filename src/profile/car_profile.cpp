#include "profile/car_profile.h"

namespace {
constexpr int FIRST_CAR_COLOR = 9;  // black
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

bool CarProfile::isFullyUpgraded() const {
  return acceleration == MAX_UPGRADE_LEVEL && speed == MAX_UPGRADE_LEVEL && handling == MAX_UPGRADE_LEVEL &&
         nitro == MAX_UPGRADE_LEVEL;
}

void CarProfile::saveDefaultValue() {
  setIsBought(ID == 0);
  setAcceleration(0);
  setSpeed(0);
  setHandling(0);
  setNitro(0);
  setColor(ID == 0 ? FIRST_CAR_COLOR : ID);
}

void CarProfile::load() {
  isBought = getBool(tagOf(BOUGHT_TAG));
  acceleration = getInt(tagOf(ACCELERATION_TAG));
  speed = getInt(tagOf(SPEED_TAG));
  handling = getInt(tagOf(HANDLING_TAG));
  nitro = getInt(tagOf(NITRO_TAG));
  color = getInt(tagOf(COLOR_TAG));
}

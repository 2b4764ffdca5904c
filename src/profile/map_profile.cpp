/*
 * Keeps a level's best stars; saveDefaultValue bypasses setLastReward, which would ignore a drop
 * back to 0.
 */
#include "profile/map_profile.h"

std::string MapProfile::tag() const { return std::string(LAST_REWARD_TAG) + "_" + std::to_string(ID); }

void MapProfile::setLastReward(int value) {
  if (value <= lastReward) return;
  lastReward = value;
  setInt(tag(), value);
}

void MapProfile::saveDefaultValue() {
  lastReward = 0;
  setInt(tag(), 0);
}

void MapProfile::load() { lastReward = loadInt(tag(), 0, MAX_STARS, 0); }

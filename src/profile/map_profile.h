#pragma once
// One career level: the best number of stars (0..3) won on it. The stars only ever rise.
#include <string>
#include <string_view>

#include "profile/profile.h"

class MapProfile : public Profile {
 public:
  static constexpr std::string_view LAST_REWARD_TAG = "LastReward";
  static constexpr int MAX_STARS = 3;

  explicit MapProfile(int id) : ID(id) {}

  int id() const { return ID; }
  // "LastReward_" and the level's index.
  std::string tag() const;

  int LastReward() const { return lastReward; }
  // Ignored, and nothing written, unless value is greater than the current stars.
  void setLastReward(int value);

  void saveDefaultValue() override;
  void load() override;

 private:
  int ID;
  int lastReward = 0;
};

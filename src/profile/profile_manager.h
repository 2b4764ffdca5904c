#pragma once
// The three live profiles of the process. Every screen and the race call init when they start;
// only the first call does work, and the same objects then live until the process ends.
#include <memory>

#include "profile/achievement_profile.h"
#include "profile/settings.h"
#include "profile/user_profile.h"

class ProfileManager {
 public:
  // Empty until the first init.
  static std::unique_ptr<Settings> setttings;
  static std::unique_ptr<UserProfile> userProfile;
  static std::unique_ptr<AchievementProfile> achievementProfile;

  // Creates the profiles, then writes the first-run defaults or loads the stored values, and
  // applies the stored graphics quality to QualityLevels::current(). Does nothing once done.
  static void init();

  // Tests only: empties the three fields so the next init starts over, as a new process would.
  static void resetForTests();

 private:
  static void loadAll();
};

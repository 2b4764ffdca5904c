#include "profile/profile_manager.h"

#include "profile/quality_levels.h"

void ProfileManager::init() {
  if (setttings && userProfile && achievementProfile) return;
  setttings = std::make_unique<Settings>();
  userProfile = std::make_unique<UserProfile>();
  achievementProfile = std::make_unique<AchievementProfile>();
  if (Profile::isFirstTime()) {
    setttings->saveDefaultValue();
    userProfile->saveDefaultValue();
    achievementProfile->saveDefaultValue();
    Profile::saveFirstTime(false);
  } else {
    setttings->load();
    userProfile->load();
    achievementProfile->load();
  }
  selectQualityLevelsNamed(QualityLevels::current(), qualityLevelName(setttings->GraphicsQualitiy()));
}

void ProfileManager::resetForTests() {
  setttings.reset();
  userProfile.reset();
  achievementProfile.reset();
}

/*
 * Owns the live settings, user profile and achievement profile, and fills them once at start-up.
 * Depending on what the store holds, init writes first-run defaults, repairs a profile whose flag
 * is lost, or simply loads. The graphics quality is selected last, since it needs the settings
 * filled.
 */
#include "profile/profile_manager.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "profile/quality_levels.h"

std::unique_ptr<Settings> ProfileManager::setttings;
std::unique_ptr<UserProfile> ProfileManager::userProfile;
std::unique_ptr<AchievementProfile> ProfileManager::achievementProfile;

void ProfileManager::init() {
  if (setttings && userProfile && achievementProfile) return;
  setttings = std::make_unique<Settings>();
  userProfile = std::make_unique<UserProfile>();
  achievementProfile = std::make_unique<AchievementProfile>();
  // Only a store with no profile at all gets the first-run defaults: a lost or damaged flag
  // must never reset a player's progress.
  if (!Profile::hasStoredProfile()) {
    setttings->saveDefaultValue();
    userProfile->saveDefaultValue();
    achievementProfile->saveDefaultValue();
    // The flag goes last: if the run stops after the defaults were flushed but before this, the
    // next init finds a profile without its flag and repairs it.
    Profile::saveFirstTime(false);
  } else if (!Profile::isFirstRunComplete()) {
    Debug::log("Profile: the first-run flag is missing or damaged but a profile is stored; the profile is kept, "
               "its missing entries get their first-run values and the flag is repaired");
    {
      // The inner block ends the repair once loading is done, so later loads do not write to the
      // store.
      Profile::RepairMissing repair;
      loadAll();
    }
    Profile::saveFirstTime(false);
  } else {
    loadAll();
  }
  selectQualityLevelsNamed(QualityLevels::current(), qualityLevelName(setttings->GraphicsQualitiy()));
}

void ProfileManager::loadAll() {
  setttings->load();
  userProfile->load();
  achievementProfile->load();
}

void ProfileManager::resetForTests() {
  setttings.reset();
  userProfile.reset();
  achievementProfile.reset();
}

namespace {
const EngineReset resetProfiles{[] { ProfileManager::resetForTests(); }};
}  // namespace

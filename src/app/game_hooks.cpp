/*
 * Carries command-line choices into the game's global state and the outcome of a run back out.
 * applyRaceFlags writes the race into GameData, which raceSceneName then reads, so the flags must
 * be applied before that name is asked for. The quality and car functions change the user's
 * settings and profile, which they initialise first.
 */
#include "app/game_hooks.h"

#include "content/data/map_loader.h"
#include "content/game_content.h"
#include "menus/quick_race.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "race/game.h"
#include "race/game_data.h"
#include "race/race_summary.h"

namespace {
// Frames the result screen stays up before an autopilot run ends, so a last screenshot shows it.
constexpr int kVerdictFrames = 30;
int framesSinceVerdict = 0;

// Any other text, an empty one included, means a normal race.
GAME_MODE modeOf(const std::string& flag) {
  if (flag == "timetrial") return GAME_MODE::TIME_TRIAL;
  if (flag == "checkpoint") return GAME_MODE::CHECK_POINT;
  return GAME_MODE::NORMAL;
}
}  // namespace

namespace GameHooks {
void registerContent() { GameContent::registerGameContent(); }

std::string startSceneName() { return GameContent::startSceneName(); }

std::string raceSceneName() { return GameData::raceSceneName(GameData::selectedMap); }

bool applyRaceFlags(const Options& options, std::string& error) {
  // A career level wins: when it is set, the quick race flags are not looked at.
  if (options.level) {
    if (!configureCareerLevel(*options.level)) {
      error = "career level " + std::to_string(*options.level) + " cannot be raced";
      return false;
    }
    return true;
  }
  if (!options.quickRace) return true;
  const QuickRaceFlags& q = *options.quickRace;
  int map = GameData::mapOfCity(q.map);
  // Tested before the reset below, so an unknown city leaves GameData as it was.
  if (map < 0) {
    error = "unknown city '" + q.map + "'";
    return false;
  }
  // Unset limits are those of a quick race picked on its screen.
  GameData::resetToInitialValues();
  MapQR::writeRaceConfiguration(static_cast<MAP_NAME>(map));
  // The flags are written after the reset and the map's configuration, so a flag that was given
  // has the last word.
  GameData::selectedMode = modeOf(q.mode);
  if (q.laps) GameData::numberRaces = *q.laps;
  if (q.duration) GameData::duration = *q.duration;
  if (q.checkpoints) GameData::numberCheckpoints = *q.checkpoints;
  if (q.opponents) GameData::numberEnemies = *q.opponents;
  return true;
}

void enableAutopilot() { GameContent::setAutopilot(true); }

void useFullyUpgradedCar(int car) {
  constexpr int kTopUpgrade = 5;
  ProfileManager::init();
  UserProfile* user = ProfileManager::userProfile.get();
  // With no profile, or a car outside its list, nothing is changed and the caller is not told.
  if (!user || car < 0 || car >= static_cast<int>(user->CarProfile().size())) return;
  CarProfile& profile = user->CarProfile()[static_cast<size_t>(car)];
  profile.setIsBought(true);
  profile.setSpeed(kTopUpgrade);
  profile.setAcceleration(kTopUpgrade);
  profile.setHandling(kTopUpgrade);
  profile.setNitro(kTopUpgrade);
  user->setSelectedCar(car);
  GameData::isNitroFull = true;
}

void applyQuality(int level) {
  ProfileManager::init();
  ProfileManager::setttings->setGraphicsQualitiy(level);
  // Works on the quality levels in use at this moment, so QualityLevels::use has to come before,
  // as in main.
  selectQualityLevelsNamed(QualityLevels::current(), qualityLevelName(level));
}

bool verdictShown() {
  bool decided = Game::find() && (Game::GameState() == GAME_STATE::WIN || Game::GameState() == GAME_STATE::LOSE) &&
                 Time::timeScale() == 0.0f;
  // Counts calls, not time, so it expects one call a frame. One undecided call starts the count
  // again; the 30th decided call in a row is the first to return true.
  framesSinceVerdict = decided ? framesSinceVerdict + 1 : 0;
  return framesSinceVerdict >= kVerdictFrames;
}

std::string summaryJson(const RunResult& run) {
  RaceSummary summary = RaceSummary::capture();
  if (run.timedOut) summary.state = "TIMEOUT";
  summary.frames = run.frames;
  summary.wall_seconds = run.wallSeconds;
  // The end of a run is a save point: the summary tells what reached the disk.
  summary.saved = PlayerPrefs::instance().save();
  // Built last, so the line carries the overrides and the result of the save above.
  return summary.toJson();
}
}  // namespace GameHooks

#pragma once
// Where the drivers meet the game: the scenes it registers, the race configuration from the
// command line, the autopilot, the verdict and the summary line.
#include <string>

#include "app/command_line.h"
#include "app/run_options.h"

namespace GameHooks {
// Registers every scene and template of the game.
void registerContent();
std::string startSceneName();
// The race scene of the configured map.
std::string raceSceneName();
// Writes the race configuration of --level or the quick race flags; false with a message when
// the flags cannot make a race.
bool applyRaceFlags(const Options& options, std::string& error);
void enableAutopilot();
// Makes quality level (0 fastest .. 2 fantastic) the graphics setting, as the settings screen would.
void applyQuality(int level);
// Makes car (0-9) the profile's selected car, bought and fully upgraded, and buys the race
// full nitro: how a well-off player starts a race.
void useFullyUpgradedCar(int car);
// Writes career level's race configuration as its tile on the career screen does.
bool configureCareerLevel(int level);
// The race has been decided and its result screen has been up for a moment.
bool verdictShown();
// The one JSON line of --summary.
std::string summaryJson(const RunResult& run);
}  // namespace GameHooks

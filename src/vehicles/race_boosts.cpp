/*
 * Defines the boost flags and registers an EngineReset callback that clears them, since statics
 * outlive a single race.
 */
#include "vehicles/race_boosts.h"

#include "platform/core/engine.h"

bool RaceBoosts::isFirstRacer = false;
bool RaceBoosts::isNitroFull = false;
bool RaceBoosts::isDoubleReward = false;

namespace {
const EngineReset resetBoosts{[] {
  RaceBoosts::isFirstRacer = false;
  RaceBoosts::isNitroFull = false;
  RaceBoosts::isDoubleReward = false;
}};
}  // namespace

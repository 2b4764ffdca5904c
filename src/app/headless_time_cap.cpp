#include "app/headless_time_cap.h"

#include <algorithm>

namespace {
constexpr float kDefaultCapSeconds = 20 * 60;
// A race on the clock ends when it runs out; the countdown and the finishing view come on top.
constexpr float kClockRaceMarginSeconds = 60;
}  // namespace

float headlessGameTimeCap(const Options& options) {
  const auto& race = options.quickRace;
  const bool onTheClock = race && (race->mode == "timetrial" || race->mode == "checkpoint");
  if (!onTheClock || !race->duration) return kDefaultCapSeconds;
  return std::max(kDefaultCapSeconds, *race->duration + kClockRaceMarginSeconds);
}

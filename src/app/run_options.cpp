#include "app/run_options.h"

#include "app/game_hooks.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

namespace {
// A headless run with no limit of its own ends after this much game time (an autopilot that
// never finishes a lap race would otherwise run for ever).
constexpr float kHeadlessGameSeconds = 20 * 60;
}  // namespace

bool runHitGameTimeCap(const Options& options) {
  return options.headless && !options.frames && !options.seconds && Time::time() >= kHeadlessGameSeconds;
}

bool runShouldStop(const Options& options, long long framesDone) {
  if (Engine::instance().quitRequested()) return true;
  if (options.frames && framesDone >= *options.frames) return true;
  if (options.seconds && Time::time() >= *options.seconds) return true;
  // Headless nobody can leave the result screen, and its frozen clock would never reach a game
  // time limit: only a frame count still runs out there.
  if ((options.autopilot || (options.headless && !options.frames)) && GameHooks::verdictShown()) return true;
  return runHitGameTimeCap(options);
}

#include "app/run_options.h"

#include "app/game_hooks.h"
#include "app/headless_time_cap.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

bool runHitGameTimeCap(const Options& options) {
  return options.headless && !options.frames && !options.seconds && Time::time() >= headlessGameTimeCap(options);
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

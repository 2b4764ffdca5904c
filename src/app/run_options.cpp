#include "app/run_options.h"

#include "app/game_hooks.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

bool runShouldStop(const Options& options, long long framesDone) {
  if (Engine::instance().quitRequested()) return true;
  if (options.frames && framesDone >= *options.frames) return true;
  if (options.seconds && Time::time() >= *options.seconds) return true;
  if (options.autopilot && GameHooks::verdictShown()) return true;
  // A run with no limit and no window would never end.
  if (options.headless && !options.frames && !options.seconds && !options.autopilot) return framesDone >= 60 * 60 * 10;
  return false;
}

#include <chrono>

#include "app/game_hooks.h"
#include "app/run_options.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"

namespace {
// A fixed frame time, so a seeded run repeats itself whatever the machine.
constexpr float kFrameSeconds = 1.0f / 60.0f;
}  // namespace

RunResult runHeadless(const Options& options) {
  auto started = std::chrono::steady_clock::now();
  Engine& engine = Engine::instance();
  RunResult result;
  for (;;) {
    Input::beginFrame(InputFrame{});
    engine.simulate(kFrameSeconds);
    GameHooks::headlessGuiFrame();
    AudioMixer::instance().advance(kFrameSeconds);
    Ads::dispatchCallbacks();
    engine.endFrame();
    SceneManager::endFrame();
    result.frames++;
    if (runShouldStop(options, result.frames)) break;
  }
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

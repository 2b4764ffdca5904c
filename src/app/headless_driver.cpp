/*
 * Runs the scene loaded beforehand without a window, frame after frame with no sleep between,
 * until runShouldStop ends it, then fills in the result. Each frame is handed the same time step,
 * so 600 frames stand for ten seconds however long they really take.
 */
#include <chrono>

#include "app/benchmark.h"
#include "app/game_frame.h"
#include "app/game_hooks.h"
#include "app/run_options.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/pointer.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"

namespace {
// A fixed frame time, so a seeded run repeats itself whatever the machine.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The screen size the display lays out for, with no window.
constexpr int kWidth = 800, kHeight = 480;
}  // namespace

RunResult runHeadless(const Options& options) {
  auto started = std::chrono::steady_clock::now();
  Engine& engine = Engine::instance();
  RunResult result;
  Gui::initHeadless(kWidth, kHeight);
  Screen::setSize(kWidth, kHeight);
  // Each frame gets an empty input frame, so no key or pointer reaches the game.
  const FrameHooks hooks = gameFrameHooks([] { return InputFrame{}; });
  const FrameView view{kWidth, kHeight, nullptr, nullptr};
  for (;;) {
    runFrame(hooks, kFrameSeconds, view);
    result.frames++;
    if (result.frames == 1) {
      result.firstFrameSeconds = Benchmark::secondsSinceProcessStart();
      Debug::log("first frame done " + std::to_string(result.firstFrameSeconds) + " s after the start");
    }
    if (runShouldStop(options, result.frames)) break;
  }
  // A quit request wins: a run that asked to quit is no timeout even if it also reached the cap.
  result.timedOut = !Engine::instance().quitRequested() && runHitGameTimeCap(options);
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Needs frames, timedOut and wallSeconds set already, since the summary copies them.
  result.summary = GameHooks::summaryJson(result);
  result.scene = engine.scene().name();
  result.gameSeconds = Time::time();
  return result;
}

// How fast a whole race simulates headless, as `circuitsix --headless` runs it: a 2-lap quick
// race on HANOI with five opponents, the autopilot at the wheel, from the scene load to the
// verdict, at the driver's fixed 1/60 s frames. The counter sim_seconds_per_second is game
// seconds per wall second; a 2-lap race should run at least 400 times faster than real time
// inside the loop (the goal for the whole process, load included, is 1,000 times).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/game_frame.h"
#include "content/game_content.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/gui/gui_backend.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "race/game.h"
#include "race/game_data.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kWidth = 800, kHeight = 480;
constexpr float kGameSecondsCap = 20 * 60;  // as the headless driver: a race that never ends stops

void setUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "circuitsix-race-bench";
  std::filesystem::create_directories(dir);
  Debug::setEcho(false);  // the race's log lines are not the benchmark's output
  Device::setHeadless(true);
  Device::setDataDirectory(dir.string());
  PlayerPrefs::open(dir.string());
  Gui::initHeadless(kWidth, kHeight);
  Screen::setSize(kWidth, kHeight);
  GameContent::registerGameContent();
  GameContent::setAutopilot(true);
}

// One race from load to verdict; returns the game seconds it took.
float runRace(unsigned long long seed) {
  Engine& engine = Engine::instance();
  GameData::resetToInitialValues();
  GameData::selectedMap = MAP_NAME::HANOI;
  GameData::selectedMode = GAME_MODE::NORMAL;
  GameData::numberRaces = 2;
  GameData::numberEnemies = 5;
  Random::seed(seed);
  Time::setTimeScale(1.0f);  // the last race's verdict froze time
  SceneManager::loadScene(GameData::raceSceneName(GameData::selectedMap));
  engine.endFrame();
  const float started = Time::time();
  const FrameHooks hooks = gameFrameHooks([] { return InputFrame{}; });
  for (;;) {
    runFrame(hooks, kFrameSeconds, {kWidth, kHeight, nullptr, nullptr});
    const GAME_STATE s = Game::GameState();
    if (Game::find() && (s == GAME_STATE::WIN || s == GAME_STATE::LOSE) && Time::timeScale() == 0.0f) break;
    if (Time::time() - started >= kGameSecondsCap) break;
  }
  return Time::time() - started;
}

void BM_TwoLapSixCarRace(benchmark::State& state) {
  setUpOnce();
  double simulated = 0;
  unsigned long long seed = 1;
  for (auto _ : state) simulated += runRace(seed++);
  state.counters["sim_seconds_per_second"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["sim_seconds_per_race"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TwoLapSixCarRace)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

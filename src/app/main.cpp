// Circuit Six: parses the command line, sets up saves and the log, and hands over to the
// windowed or the headless driver.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/asset_lookup.h"
#include "app/benchmark.h"
#include "app/command_line.h"
#include "app/crash_report.h"
#include "app/game_hooks.h"
#include "app/game_icon.h"
#include "app/safe_start.h"
#include "app/render_quality_levels.h"
#include "app/run_options.h"
#include "content/world/world_data.h"
#include "menus/settings_display.h"
#include "platform/core/engine.h"
#include "platform/core/font_lookup.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/device/game_paths.h"
#include "platform/navigation/navigation_world.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/data_directory_lock.h"
#include "platform/store/player_prefs.h"

#ifndef CIRCUITSIX_VERSION
#define CIRCUITSIX_VERSION "0.0.0"
#endif

namespace {
// The log of the previous run is kept beside this one's, for the player who reports a problem
// after starting again.
void startLogFile() {
  const std::string folder = GamePaths::stateDirectory();
  std::error_code ec;
  std::filesystem::rename(folder + "/log.txt", folder + "/log.old.txt", ec);
  Debug::setLogFile(folder + "/log.txt");
}

// Looks for the maps and cars; false, with the places it looked, when there are none.
bool useAssetsFolder(const Options& options) {
  const char* environment = std::getenv("CIRCUITSIX_ASSETS_DIR");
  AssetLookup assets = findAssets({options.assetsDir, environment ? environment : "", executableDirectory(),
                                   CIRCUITSIX_BUILD_DIR, CIRCUITSIX_SOURCE_ASSETS_DIR});
  if (assets.folder.empty()) {
    std::fprintf(stderr, "circuitsix: %s\n", assetsNotFoundMessage(assets).c_str());
    return false;
  }
  WorldData::setAssetsDirectory(assets.folder);
  return true;
}

// SDL can only open a window where a display server is named (or a video driver is forced).
bool displayAvailable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// A start that never reached its first screen leaves its marker: this start then uses a small
// window and the fastest quality, keeps them as the settings, and says so once.
void startSafelyAfterAFailedStart(Options& options) {
  if (options.headless || !SafeStart::begin(GamePaths::stateDirectory())) return;
  Debug::warning("the last start did not reach the main menu: starting in an 800x480 window at quality Fastest");
  options.width = 800;
  options.height = 480;
  options.sizeGiven = true;
  options.fullscreen = false;
  DisplaySettings safe = DisplaySettings::current();
  safe.window = {800, 480};
  safe.fullScreen = false;
  safe.save();
  options.quality = 0;
}

// Texts fall back to the GUI's built-in face without DejaVu Sans: worth one clear line.
void checkFonts() {
  if (!FontLookup::find("DejaVuSans.ttf").empty()) return;
  std::string folders;
  for (const std::string& folder : FontLookup::searchFolders()) folders += " " + folder;
  Debug::error("no DejaVuSans.ttf in" + folders + "; texts use the built-in font (Debian: apt-get install fonts-dejavu-core)");
}
}  // namespace

int main(int argc, char** argv) {
  Benchmark::markProcessStart();
  std::vector<std::string> args(argv + 1, argv + argc);
  ParseResult parsed = parseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "circuitsix: %s\nTry 'circuitsix --help'.\n", parsed.error.c_str());
    return 2;
  }
  Options options = Benchmark::configure(*parsed.options);
  if (options.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("circuitsix %s\n", CIRCUITSIX_VERSION);
    return 0;
  }

  Debug::setConsoleLevel(options.console == ConsoleLevel::Verbose ? LogLevel::Debug
                         : options.console == ConsoleLevel::Quiet ? LogLevel::Error
                                                                  : LogLevel::Info);
  if (!options.writeIcons.empty()) {
    std::string error;
    if (GameIcon::writeThemeFolders(options.writeIcons, error)) return 0;
    std::fprintf(stderr, "circuitsix: %s\n", error.c_str());
    return 1;
  }
  // The assets first: nothing is worth starting without them, and looking writes nothing.
  if (!useAssetsFolder(options)) return 1;
  if (!options.headless && !displayAvailable()) {
    std::fprintf(stderr,
                 "circuitsix: there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                 "Start it from a desktop session, or use --headless to run without a window.\n");
    return 1;
  }
  Device::setHeadless(options.headless);
  Device::setDevelopmentBuild(options.dev);
  Random::seed(options.seed ? *options.seed
                            : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  GameHooks::registerContent();
  // The scene and the race are checked before anything is written to the player's folders.
  std::string error;
  if (!GameHooks::applyRaceFlags(options, error)) {
    std::fprintf(stderr, "circuitsix: %s\n", error.c_str());
    return 2;
  }
  // A race configuration with no scene races on its own map.
  std::string scene = options.scene;
  if (scene.empty()) scene = (options.level || options.quickRace) ? GameHooks::raceSceneName() : GameHooks::startSceneName();
  if (!SceneManager::hasScene(scene)) {
    std::fprintf(stderr, "circuitsix: no scene named '%s'\n", scene.c_str());
    return 2;
  }

  GamePaths::use(options.dataDir.empty() ? GamePaths::fromEnvironment() : GamePaths::allIn(options.dataDir));
  // Before anything of the player's folders is touched, the log included: a second game on
  // the same save is refused.
  std::string busy;
  std::unique_ptr<DataDirectoryLock> dataDirectoryLock = DataDirectoryLock::acquire(Device::dataDirectory(), busy);
  if (!dataDirectoryLock) {
    std::fprintf(stderr, "circuitsix: %s\n", busy.c_str());
    return 1;
  }
  startLogFile();
  CrashReport::install(GamePaths::stateDirectory() + "/crash.txt");
  Debug::info(std::string("Circuit Six ") + CIRCUITSIX_VERSION + ": assets " + WorldData::assetsDirectory() + ", saves " +
              GamePaths::dataDirectory() + ", log " + GamePaths::stateDirectory() + "/log.txt");
  NavigationWorld::setCacheDirectory(GamePaths::cacheDirectory());
  if (!options.headless) checkFonts();
  PlayerPrefs::open(options.benchmark ? Benchmark::freshProfileFolder() : Device::dataDirectory());
  static RenderQualityLevels qualityLevels;
  QualityLevels::use(&qualityLevels);
  startSafelyAfterAFailedStart(options);
  if (options.autopilot) GameHooks::enableAutopilot();
  if (options.quality) GameHooks::applyQuality(*options.quality);
  if (options.car) GameHooks::useFullyUpgradedCar(*options.car);

  RunResult run;
  if (options.headless) {
    SceneManager::loadScene(scene);
    Engine::instance().endFrame();
    run = runHeadless(options);
  } else {
    SceneManager::loadScene(scene);
    run = runWindowed(options, error);
    if (!error.empty()) {
      std::fprintf(stderr, "circuitsix: %s\n", error.c_str());
      return 1;
    }
  }
  if (options.summary) std::printf("%s\n", run.summary.c_str());
  if (options.benchmark) std::fputs(Benchmark::report(options, run).c_str(), stdout);
  bool saved = PlayerPrefs::instance().save();
  Engine::instance().reset();
  // A run stopped by the game-time cap never reached its end: a script must see that.
  if (run.timedOut) return 3;
  // Progress the player believes kept was not written (a full disk, a newer game's save).
  return saved ? 0 : 4;
}

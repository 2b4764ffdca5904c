// Circuit Six: parses the command line, sets up saves and the log, and hands over to the
// windowed or the headless driver.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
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
#include "platform/physics/physics.h"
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

// An exit status when the run should end here, before any game starts.
using Stop = std::optional<int>;

Stop fail(int status, const std::string& message) {
  std::fprintf(stderr, "circuitsix: %s\n", message.c_str());
  return status;
}

// --help, --version and --write-icons answer and end the run.
Stop answerWithoutPlaying(const Options& options) {
  if (options.help) {
    std::fputs(usageText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("circuitsix %s\n", CIRCUITSIX_VERSION);
    return 0;
  }
  if (!options.writeIcons.empty()) {
    std::string error;
    if (GameIcon::writeThemeFolders(options.writeIcons, error)) return 0;
    return fail(1, error);
  }
  return std::nullopt;
}

// Everything that can refuse the run, checked before the player's folders are touched: the
// assets, the display, the race flags and the scene to start in.
Stop checkTheRun(const Options& options, std::string& scene) {
  if (!useAssetsFolder(options)) return 1;
  if (!options.headless && !displayAvailable())
    return fail(1,
                "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                "Start it from a desktop session, or use --headless to run without a window.");
  Device::setHeadless(options.headless);
  Device::setDevelopmentBuild(options.dev);
  Random::seed(options.seed ? *options.seed
                            : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  GameHooks::registerContent();
  std::string error;
  if (!GameHooks::applyRaceFlags(options, error)) return fail(2, error);
  // A race configuration with no scene races on its own map.
  scene = options.scene;
  if (scene.empty()) scene = (options.level || options.quickRace) ? GameHooks::raceSceneName() : GameHooks::startSceneName();
  if (!SceneManager::hasScene(scene)) return fail(2, "no scene named '" + scene + "'");
  return std::nullopt;
}

// The player's folders, the log, the crash report and the save. The lock refuses a second
// game on the same save, before anything of the folders is touched, the log included.
Stop openPlayerFolders(const Options& options, std::unique_ptr<DataDirectoryLock>& lock) {
  GamePaths::use(options.dataDir.empty() ? GamePaths::fromEnvironment() : GamePaths::allIn(options.dataDir));
  std::string busy;
  lock = DataDirectoryLock::acquire(Device::dataDirectory(), busy);
  if (!lock) return fail(1, busy);
  startLogFile();
  CrashReport::install(GamePaths::stateDirectory() + "/crash.txt");
  Debug::info(std::string("Circuit Six ") + CIRCUITSIX_VERSION + ": assets " + WorldData::assetsDirectory() + ", saves " +
              GamePaths::dataDirectory() + ", log " + GamePaths::stateDirectory() + "/log.txt");
  NavigationWorld::setCacheDirectory(GamePaths::cacheDirectory());
  Physics::setCacheDirectory(GamePaths::cacheDirectory());
  if (!options.headless) checkFonts();
  // A benchmark and a race in a car given away by --car play on a throw-away profile, so neither
  // changes the player's save (no free car, no benchmark coins).
  PlayerPrefs::open(options.benchmark || options.car ? Benchmark::freshProfileFolder() : Device::dataDirectory());
  return std::nullopt;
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
  Debug::setConsoleLevel(options.console == ConsoleLevel::Verbose ? LogLevel::Debug
                         : options.console == ConsoleLevel::Quiet ? LogLevel::Error
                                                                  : LogLevel::Info);
  if (Stop stop = answerWithoutPlaying(options)) return *stop;
  std::string scene;
  if (Stop stop = checkTheRun(options, scene)) return *stop;
  std::unique_ptr<DataDirectoryLock> dataDirectoryLock;
  if (Stop stop = openPlayerFolders(options, dataDirectoryLock)) return *stop;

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
    std::string error;
    run = runWindowed(options, error);
    if (!error.empty()) return *fail(1, error);
  }
  if (options.summary) std::printf("%s\n", run.summary.c_str());
  if (options.benchmark) std::fputs(Benchmark::report(options, run).c_str(), stdout);
  bool saved = PlayerPrefs::instance().save();
  Engine::instance().reset();
  // A run stopped by the game-time cap never reached its end: a script must see that.
  if (run.timedOut) return 3;
  // A script that asked for a picture must not read success when there is none.
  if (run.screenshotFailed) return 5;
  // Progress the player believes kept was not written (a full disk, a newer game's save).
  return saved ? 0 : 4;
}

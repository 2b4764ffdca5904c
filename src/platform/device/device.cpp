/*
 * Holds the process-wide build and headless flags, the vibration count and the rumble hook, and
 * passes quitting on to Engine and folders to GamePaths.
 */
#include "platform/device/device.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/device/game_paths.h"

namespace {
bool dev = false;
bool headless = false;
int vibrations = 0;
std::function<bool()> vibrateHook;
}  // namespace

namespace Device {
void vibrate() {
  vibrations++;
  // The count has already gone up; the log line stands in when no hook is set or the hook returns
  // false.
  if (!vibrateHook || !vibrateHook()) Debug::log("vibrate");
}

void quit() { Engine::instance().requestQuit(); }
bool quitRequested() { return Engine::instance().quitRequested(); }

const std::string& dataDirectory() { return GamePaths::dataDirectory(); }

void setDataDirectory(const std::string& path) {
  GamePaths::use(GamePaths::allIn(path));
  // Asking for the folder creates it now instead of at first use.
  GamePaths::dataDirectory();
}

bool createDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // create_directories returns false for a folder that already exists, so the answer comes from
  // looking at the path afterwards.
  return std::filesystem::is_directory(path, ec);
}

bool isDevelopmentBuild() { return dev; }
void setDevelopmentBuild(bool d) { dev = d; }
bool isHeadless() { return headless; }
void setHeadless(bool h) { headless = h; }

int vibrationCount() { return vibrations; }
void setVibrateHook(std::function<bool()> rumble) { vibrateHook = std::move(rumble); }
}  // namespace Device

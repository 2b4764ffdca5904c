#include "platform/device/device.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
std::string dataDir;
bool dev = false;
bool headless = false;
int vibrations = 0;
std::function<bool()> vibrateHook;
}  // namespace

namespace Device {
void vibrate() {
  vibrations++;
  if (!vibrateHook || !vibrateHook()) Debug::log("vibrate");
}

void quit() { Engine::instance().requestQuit(); }
bool quitRequested() { return Engine::instance().quitRequested(); }

std::string defaultDataDirectory() {
  if (const char* env = std::getenv("CIRCUITSIX_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/circuitsix";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/circuitsix";
  return "circuitsix-data";
}

const std::string& dataDirectory() {
  if (dataDir.empty()) setDataDirectory(defaultDataDirectory());
  return dataDir;
}

void setDataDirectory(const std::string& path) {
  dataDir = path;
  if (!createDirectories(path)) Debug::log("cannot create the data directory " + path);
}

bool createDirectories(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return std::filesystem::is_directory(path, ec);
}

bool isDevelopmentBuild() { return dev; }
void setDevelopmentBuild(bool d) { dev = d; }
bool isHeadless() { return headless; }
void setHeadless(bool h) { headless = h; }

int vibrationCount() { return vibrations; }
void setVibrateHook(std::function<bool()> rumble) { vibrateHook = std::move(rumble); }
}  // namespace Device

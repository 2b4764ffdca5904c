/*
 * Picks the game's four folders, from the environment or from use(), and creates each one when it
 * is first asked for. The accessors share folder(), which fills in chosen when nothing has been
 * set and tracks creation in made. Calling use() replaces the choice and clears those flags, so
 * the new folders are created in their turn.
 */
#include "platform/device/game_paths.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/log.h"

namespace GamePaths {
namespace {
std::optional<GameFolders> chosen;
// Which folders have been made (or tried) since the last use().
bool made[4] = {false, false, false, false};

std::string xdgHome(const Environment& env, const char* variable, const char* underHome) {
  // A relative value falls through to HOME: XDG_CACHE_HOME=tmp with HOME=/home/u gives
  // /home/u/.cache/circuitsix.
  if (const char* value = env(variable); value && *value && std::filesystem::path(value).is_absolute())
    return std::string(value) + "/circuitsix";
  if (const char* home = env("HOME"); home && *home) return std::string(home) + "/" + underHome + "/circuitsix";
  // No home at all: a folder beside wherever the game was started.
  return "circuitsix-data";
}

// The index selects the flag in made that belongs to the member, so each accessor needs its own
// index from 0 to 3. The returned reference points into chosen, and a later use() changes the text
// behind it.
const std::string& folder(std::string GameFolders::*which, int index) {
  if (!chosen) chosen = fromEnvironment();
  const std::string& path = (*chosen).*which;
  if (!made[index]) {
    // Set before the attempt, so a folder that cannot be created is logged once and not tried
    // again until use(). The path is returned either way.
    made[index] = true;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (!std::filesystem::is_directory(path, ec)) Debug::log("cannot create the folder " + path);
  }
  return path;
}
}  // namespace

GameFolders fromEnvironment(const Environment& env) {
  GameFolders f;
  const char* dataOverride = env("CIRCUITSIX_DATA_DIR");
  // The override is used exactly as given, with no circuitsix suffix and no test for an absolute
  // path.
  f.data = dataOverride && *dataOverride ? dataOverride : xdgHome(env, "XDG_DATA_HOME", ".local/share");
  f.config = xdgHome(env, "XDG_CONFIG_HOME", ".config");
  f.state = xdgHome(env, "XDG_STATE_HOME", ".local/state");
  f.cache = xdgHome(env, "XDG_CACHE_HOME", ".cache");
  return f;
}

GameFolders fromEnvironment() {
  return fromEnvironment([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

GameFolders allIn(const std::string& path) { return {path, path, path, path}; }

void use(const GameFolders& folders) {
  chosen = folders;
  for (bool& m : made) m = false;
}

const std::string& dataDirectory() { return folder(&GameFolders::data, 0); }
const std::string& configDirectory() { return folder(&GameFolders::config, 1); }
const std::string& stateDirectory() { return folder(&GameFolders::state, 2); }
const std::string& cacheDirectory() { return folder(&GameFolders::cache, 3); }
}  // namespace GamePaths

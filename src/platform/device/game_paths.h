#pragma once
// Where the game keeps its files, by the XDG base directory rules:
//   data    saves (prefs.sqlite) and screenshots    $XDG_DATA_HOME/circuitsix   ~/.local/share/circuitsix
//   config  settings.ini and key bindings           $XDG_CONFIG_HOME/circuitsix ~/.config/circuitsix
//   state   log.txt, log.old.txt, crash.txt         $XDG_STATE_HOME/circuitsix  ~/.local/state/circuitsix
//   cache   what can be rebuilt (navigation meshes) $XDG_CACHE_HOME/circuitsix  ~/.cache/circuitsix
// $CIRCUITSIX_DATA_DIR moves the data folder only; --data-dir puts all four in one folder (tests).
// Each folder is created the first time it is asked for. Main thread.
#include <functional>
#include <string>

struct GameFolders {
  std::string data, config, state, cache;
  bool operator==(const GameFolders&) const = default;
};

namespace GamePaths {
// Reads one environment variable; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// The folders the environment gives. An XDG variable that is empty or not an absolute path is
// ignored, as the XDG rules say.
GameFolders fromEnvironment(const Environment& env);
GameFolders fromEnvironment();  // the process's own environment
// Every folder is `folder`.
GameFolders allIn(const std::string& folder);

// The folders from now on; until called, fromEnvironment().
void use(const GameFolders& folders);
const std::string& dataDirectory();
const std::string& configDirectory();
const std::string& stateDirectory();
const std::string& cacheDirectory();
}  // namespace GamePaths

#pragma once
// Where the game's maps and cars are: --assets-dir, else $CIRCUITSIX_ASSETS_DIR, else
// <exe dir>/../share/circuitsix (an installed tree, wherever it was moved), else the source
// tree's assets/ for a binary that is still in its build tree. A folder named by the player
// that is not usable is an error of its own: the search does not go on past it.
#include <string>
#include <vector>

struct AssetPlaces {
  std::string flag;         // --assets-dir, or empty
  std::string environment;  // $CIRCUITSIX_ASSETS_DIR, or empty
  std::string executableDirectory;
  std::string buildTree;     // the build folder the binary was made in
  std::string sourceAssets;  // the source tree's assets/
};

struct AssetLookup {
  std::string folder;              // empty when none was usable
  std::vector<std::string> tried;  // each place looked at, with why it was not used
};

AssetLookup findAssets(const AssetPlaces& places);
// The message for a failed lookup: what is missing and every place tried.
std::string assetsNotFoundMessage(const AssetLookup& lookup);
// The folder of the running binary (/proc/self/exe), or empty.
std::string executableDirectory();

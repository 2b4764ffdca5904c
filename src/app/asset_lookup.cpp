/*
 * Picks the folder the maps and cars are read from by testing candidate places in a fixed order
 * and stopping at the first usable one. Each place that fails leaves a line with its reason in the
 * result, and the error message is built from those lines. The folder checks report through error
 * codes, so an unreadable path becomes a reason rather than an exception.
 */
#include "app/asset_lookup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Empty when the folder holds readable maps/ and cars.json; otherwise why not.
std::string problemWith(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return "no such folder";
  if (!std::ifstream(folder / "cars.json")) return "no readable cars.json";
  fs::directory_iterator maps(folder / "maps", ec);
  if (ec) return "no readable maps/ folder";
  return "";
}

bool isInside(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  // Paths are compared by whole components once links are resolved: /w/build contains /w/build/bin
  // but not /w/build2, which a plain string prefix would accept.
  const fs::path a = fs::weakly_canonical(inner, ec), b = fs::weakly_canonical(outer, ec);
  if (b.empty()) return false;
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}
}  // namespace

AssetLookup findAssets(const AssetPlaces& places) {
  AssetLookup lookup;
  // True when the search ends here, found or not.
  auto consider = [&](const std::string& folder, const char* source, bool chosenByPlayer) {
    std::string problem = problemWith(folder);
    if (problem.empty()) {
      // Normalising turns /opt/game/bin/../share/circuitsix into /opt/game/share/circuitsix; the
      // failure lines use the same form.
      lookup.folder = fs::path(folder).lexically_normal().string();
      return true;
    }
    lookup.tried.push_back(fs::path(folder).lexically_normal().string() + " (" + source + "): " + problem);
    return chosenByPlayer;
  };
  if (!places.flag.empty()) {
    consider(places.flag, "--assets-dir", true);
    return lookup;
  }
  if (!places.environment.empty()) {
    consider(places.environment, "$CIRCUITSIX_ASSETS_DIR", true);
    return lookup;
  }
  if (!places.executableDirectory.empty() &&
      consider(places.executableDirectory + "/../share/circuitsix", "beside the game", false))
    return lookup;
  if (!places.sourceAssets.empty() && !places.buildTree.empty() &&
      isInside(places.executableDirectory, places.buildTree))
    consider(places.sourceAssets, "the source tree", false);
  return lookup;
}

std::string assetsNotFoundMessage(const AssetLookup& lookup) {
  std::string message = "cannot find the game's maps and cars (a folder with maps/ and cars.json). Looked in:\n";
  for (const std::string& place : lookup.tried) message += "  " + place + "\n";
  message += "Reinstall the game, or name its assets folder with --assets-dir DIR or $CIRCUITSIX_ASSETS_DIR.";
  return message;
}

std::string executableDirectory() {
  std::error_code ec;
  // If the link cannot be read the result is empty, and findAssets then skips the place beside the
  // game.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? "" : self.parent_path().string();
}

/*
 * Keeps the marker's path from begin() to succeeded(), which does nothing until begin() has set
 * it.
 */
#include "app/safe_start.h"

#include <filesystem>
#include <fstream>

namespace SafeStart {
namespace {
std::filesystem::path marker;
}

bool begin(const std::string& folder) {
  marker = std::filesystem::path(folder) / MARKER_NAME;
  std::error_code ec;
  // Asked before the next line creates the file, or the answer would be true after every start.
  const bool leftOver = std::filesystem::exists(marker, ec);
  std::ofstream(marker) << "a start of the game that has not reached its first screen yet\n";
  return leftOver;
}

void succeeded() {
  if (marker.empty()) return;
  std::error_code ec;
  std::filesystem::remove(marker, ec);
  marker.clear();
}
}  // namespace SafeStart

/*
 * Finds unused file names for captures, such as screen_800x480_3.png. The first call of nextName
 * counts the matching files to choose a starting number; each call then steps past names already
 * taken. The caller keeps the counter between calls, one for each folder, size and extension.
 */
#include "menus/capture_naming.h"

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace CaptureNaming {
namespace {
std::string sizePrefix(int width, int height) {
  return "screen_" + std::to_string(width) + "x" + std::to_string(height);
}
}  // namespace

std::string screenshotFolder() { return Device::dataDirectory() + "/screenshots"; }

int countMatching(const std::string& folder, int width, int height, std::string_view extension) {
  const std::string prefix = sizePrefix(width, height);
  // Built by appending: "." + std::string trips a GCC 12 false -Wrestrict at -O3.
  const std::string suffix = std::string(1, '.').append(extension);
  std::error_code ec;
  int n = 0;
  // With the error code, a folder that cannot be opened gives an empty loop and a count of 0
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError)) continue;
    const std::string name = entry.path().filename().string();
    // The star may match nothing, but the prefix and the suffix may not overlap.
    if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) && name.ends_with(suffix)) ++n;
  }
  return n;
}

std::string fileName(const std::string& folder, int width, int height, int number, std::string_view extension) {
  return folder + "/" + sizePrefix(width, height) + "_" + std::to_string(number) + "." + std::string(extension);
}

// Tests upwards from the given number. An error while testing reads as "does not exist" and ends
// the search.
int firstFreeNumber(const std::string& folder, int width, int height, int number, std::string_view extension) {
  std::error_code ec;
  while (std::filesystem::exists(fileName(folder, width, height, number, extension), ec)) ++number;
  return number;
}

std::string nextName(const std::string& folder, int width, int height, std::string_view extension, int& counter) {
  // A negative counter means not counted yet. With files 0, 1 and 3 the count is 3, that name is
  // taken, and 4 is used; the gap at 2 stays.
  if (counter < 0) {
    if (!Device::createDirectories(folder)) Debug::log("cannot create the screenshot folder " + folder);
    counter = countMatching(folder, width, height, extension);
  }
  counter = firstFreeNumber(folder, width, height, counter, extension);
  return fileName(folder, width, height, counter++, extension);
}
}  // namespace CaptureNaming

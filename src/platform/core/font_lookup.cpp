#include "platform/core/font_lookup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

namespace {
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string findUnder(const std::filesystem::path& root, std::string_view fileName) {
  std::error_code ec;
  constexpr int kDeepest = 4;
  for (auto it = std::filesystem::recursive_directory_iterator(
           root, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it.depth() >= kDeepest) it.disable_recursion_pending();
    if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path().string();
  }
  return "";
}
}  // namespace

namespace FontLookup {
std::vector<std::string> searchFolders() {
  std::vector<std::string> folders;
  // A folder named twice (the system's below, or twice in XDG_DATA_DIRS) is searched once.
  auto add = [&folders](const std::string& folder) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  };
  const std::string home = environment("HOME"), dataHome = environment("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome[0] == '/') add(dataHome + "/fonts");
  else if (!home.empty()) add(home + "/.local/share/fonts");
  if (!home.empty()) add(home + "/.fonts");
  std::string dataDirs = environment("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  std::stringstream list(dataDirs);
  for (std::string dir; std::getline(list, dir, ':');)
    if (!dir.empty() && dir[0] == '/') add(dir + "/fonts");
  // Some desktops leave /usr/share out of XDG_DATA_DIRS; the system folder is always searched.
  add("/usr/share/fonts");
  return folders;
}

std::string find(std::string_view fileName) {
  // The GUI and the 3D labels ask from the main thread, the capture tool's writers never do;
  // the lock is cheap insurance.
  static std::mutex mutex;
  static std::map<std::string, std::string, std::less<>> found;
  std::lock_guard lock(mutex);
  if (auto it = found.find(fileName); it != found.end()) return it->second;
  std::string path;
  for (const std::string& folder : searchFolders())
    if (path = findUnder(folder, fileName); !path.empty()) break;
  found.emplace(std::string(fileName), path);
  return path;
}
}  // namespace FontLookup

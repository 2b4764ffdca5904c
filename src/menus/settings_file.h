#pragma once
// settings.ini: the desktop's plain key=value settings, one per line, '#' starting a comment.
// Several parts keep keys there (the window, the language, the sound); each reads its own
// keys and rewrites only those, keeping every other line as it was. controls.ini, beside it,
// has the same form.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SettingsFile {
inline constexpr const char* FILE_NAME = "settings.ini";

// The folder that holds settings.ini and the key bindings.
std::filesystem::path directory();

struct Entry {
  int line = 0;  // 1-based, for messages
  std::string key, value;
};

// The key=value lines of the file in the folder; nullopt when there is no file. A line with
// no '=' (or far too long) is logged and skipped, and counted in skippedLines when given.
std::optional<std::vector<Entry>> read(const std::filesystem::path& folder, const char* fileName = FILE_NAME,
                                       int* skippedLines = nullptr);
// The last value of the key, if any.
std::optional<std::string> value(const std::vector<Entry>& entries, const std::string& key);

// Sets the keys (replacing their lines, or adding them at the end) and replaces the file in
// one step; false, with a log line, when it cannot be written.
bool write(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& values,
           const std::string& commentForNewFile = "", const char* fileName = FILE_NAME);
}  // namespace SettingsFile

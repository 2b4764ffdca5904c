/*
 * Reads and rewrites small key=value text files line by line. read turns a file into entries,
 * value looks a key up among them, and write loads the lines again from disk, changes those whose
 * key matches and swaps the result in through a temporary file. Nothing is cached between calls,
 * so a write starts from what is on disk at that moment.
 */
#include "menus/settings_file.h"

#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/device/game_paths.h"

namespace SettingsFile {
namespace {
constexpr std::size_t MAX_LINE_LENGTH = 1024;
constexpr std::size_t EXCERPT_LENGTH = 40;

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  // A string of blanks must return here, because substr throws when it starts at npos.
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The key of a key=value line, or empty for comments, blank and broken lines.
std::string keyOf(const std::string& line) {
  // Trims and splits at the first '=' as read does, so " volume = 5" yields "volume" in both.
  const std::string t = trim(line);
  const auto eq = t.find('=');
  if (t.empty() || t[0] == '#' || eq == std::string::npos) return "";
  return trim(t.substr(0, eq));
}
}  // namespace

std::filesystem::path directory() { return GamePaths::configDirectory(); }

std::optional<std::vector<Entry>> read(const std::filesystem::path& folder, const char* fileName, int* skippedLines) {
  int skipped = 0;
  const std::filesystem::path path = folder / fileName;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::vector<Entry> out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    // No setting is anywhere near this long; the log gets the line's length, not the line.
    if (line.size() > MAX_LINE_LENGTH) {
      Debug::log(path.string() + " line " + std::to_string(number) + ": " + std::to_string(line.size()) +
                 " characters starting '" + line.substr(0, EXCERPT_LENGTH) + "...', skipped");
      skipped++;
      continue;
    }
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    const auto eq = t.find('=');
    if (eq == std::string::npos) {
      Debug::log(path.string() + " line " + std::to_string(number) + ": no '=', keeping the default");
      skipped++;
      continue;
    }
    // Only the first '=' splits: "a = b=c" gives key "a" and value "b=c". Empty keys or values and
    // repeated keys are kept.
    out.push_back({number, trim(t.substr(0, eq)), trim(t.substr(eq + 1))});
  }
  // Set only on success; when the file cannot be opened the caller's count stays untouched.
  if (skippedLines) *skippedLines = skipped;
  return out;
}

std::optional<std::string> value(const std::vector<Entry>& entries, const std::string& key) {
  std::optional<std::string> found;
  // Runs through to the end, so later duplicates win: a=1 followed by a=2 gives 2.
  for (const Entry& e : entries)
    if (e.key == key) found = e.value;
  return found;
}

bool write(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& values,
           const std::string& commentForNewFile, const char* fileName) {
  const std::filesystem::path path = folder / fileName;
  std::vector<std::string> lines;
  {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    // Asks is_open because the stream's state is failed by now either way, the last getline having
    // run out of input. An existing but empty file gets no comment.
    if (!in.is_open() && !commentForNewFile.empty()) lines.push_back(commentForNewFile);
  }
  for (const auto& [key, v] : values) {
    bool replaced = false;
    // Goes on after a match so that duplicates all take the new value; an old one left lower down
    // would win in value().
    for (std::string& line : lines)
      if (keyOf(line) == key) {
        line = key + "=" + v;
        replaced = true;
      }
    if (!replaced) lines.push_back(key + "=" + v);
  }

  // The temporary sits in the same folder, so the rename stays on one file system and the old file
  // remains whole until the new one is complete.
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const std::string& line : lines) out << line << "\n";
    // Forces buffered text out now, so a full disk shows in the check below; the destructor would
    // report nothing. The block then closes the stream before the rename.
    out.flush();
    if (!out) {
      Debug::log("cannot write " + temporary.string());
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    Debug::log("cannot replace " + path.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}
}  // namespace SettingsFile

#include "menus/settings_display.h"

#include <charconv>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/core/log.h"
#include "platform/device/game_paths.h"
#include "platform/render/screen.h"

namespace {
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> parseInt(const std::string& text, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

std::optional<bool> parseBool(const std::string& text) {
  if (text == "1" || text == "true" || text == "yes") return true;
  if (text == "0" || text == "false" || text == "no") return false;
  return std::nullopt;
}
}  // namespace

const std::vector<WindowSize>& DisplaySettings::windowSizes() {
  static const std::vector<WindowSize> sizes = {{800, 480}, {1280, 720}, {1920, 1080}};
  return sizes;
}

std::optional<DisplaySettings> DisplaySettings::load(const std::filesystem::path& dataDir) {
  const std::filesystem::path path = dataDir / FILE_NAME;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  DisplaySettings s;
  std::string line;
  int number = 0;
  auto bad = [&](const std::string& why) {
    Debug::log(path.string() + " line " + std::to_string(number) + ": " + why + ", keeping the default");
  };
  while (std::getline(in, line)) {
    number++;
    line = trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      bad("no '='");
      continue;
    }
    const std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
    if (key == "width") {
      if (auto v = parseInt(value, MIN_WIDTH, MAX_WIDTH)) s.window.width = *v;
      else bad("width '" + value + "' is not a whole number of pixels in " + std::to_string(MIN_WIDTH) + ".." + std::to_string(MAX_WIDTH));
    } else if (key == "height") {
      if (auto v = parseInt(value, MIN_HEIGHT, MAX_HEIGHT)) s.window.height = *v;
      else bad("height '" + value + "' is not a whole number of pixels in " + std::to_string(MIN_HEIGHT) + ".." + std::to_string(MAX_HEIGHT));
    } else if (key == "fullscreen") {
      if (auto v = parseBool(value)) s.fullScreen = *v;
      else bad("fullscreen '" + value + "' is not 0 or 1");
    } else {
      bad("unknown setting '" + key + "'");
    }
  }
  return s;
}

std::optional<DisplaySettings> DisplaySettings::load() {
  // Earlier versions kept the file in the data folder: it is copied over once, and the old
  // copy is left for an older version of the game.
  const std::filesystem::path config = GamePaths::configDirectory(), old = GamePaths::dataDirectory();
  std::error_code ec;
  if (!std::filesystem::exists(config / FILE_NAME, ec) && std::filesystem::exists(old / FILE_NAME, ec) &&
      !std::filesystem::equivalent(config, old, ec)) {
    if (std::filesystem::copy_file(old / FILE_NAME, config / FILE_NAME, ec))
      Debug::log("settings: moved " + (old / FILE_NAME).string() + " to " + (config / FILE_NAME).string());
    else
      return load(old);
  }
  return load(config);
}

bool DisplaySettings::save(const std::filesystem::path& dataDir) const {
  const std::filesystem::path path = dataDir / FILE_NAME;
  std::filesystem::path temporary = path;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << "# Display settings: a window of width x height pixels, or full screen (1).\n"
        << "width=" << window.width << "\nheight=" << window.height << "\nfullscreen=" << (fullScreen ? 1 : 0) << "\n";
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

bool DisplaySettings::save() const { return save(GamePaths::configDirectory()); }

void DisplaySettings::apply() const { Screen::setResolution(window.width, window.height, fullScreen); }

DisplaySettings DisplaySettings::current() {
  if (auto saved = load()) return *saved;
  DisplaySettings s;
  if (auto asked = Screen::lastRequestedResolution()) {
    s.window = {asked->width, asked->height};
    s.fullScreen = asked->fullScreen;
  } else {
    s.window = {Screen::width(), Screen::height()};
    s.fullScreen = Screen::fullScreen();
  }
  return s;
}

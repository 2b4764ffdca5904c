/*
 * Reads, writes and applies the window size, full-screen mode and frame-rate choice. Loading
 * passes the lines of the settings file through strict parsers, and a refused value leaves what
 * was there before. current puts the starting state together: the saved choice if there is one,
 * else the resolution last asked for, else the screen as measured. Changing an object does nothing
 * by itself; apply and save are separate steps.
 */
#include "menus/settings_display.h"

#include <charconv>
#include <string>
#include <system_error>

#include "menus/settings_file.h"
#include "platform/core/log.h"
#include "platform/device/game_paths.h"
#include "platform/render/screen.h"

namespace {
// Keys other parts keep in the same file.
bool isOtherPartsKey(const std::string& key) {
  // Listed so that load does not report them as unknown; a new key that another part keeps in this
  // file needs adding here.
  return key == "language" || key == "master_volume" || key == "muted";
}

std::optional<int> parseInt(const std::string& text, int lo, int hi) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up, so "1280px" is refused, as are an empty text and a number too
  // large for an int. The limits themselves are allowed: 320 passes as a width, 319 does not.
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
  auto entries = SettingsFile::read(dataDir);
  if (!entries) return std::nullopt;
  DisplaySettings s;
  bool any = false;
  const std::string path = (dataDir / FILE_NAME).string();
  // When a key comes twice, the later valid value wins.
  for (const SettingsFile::Entry& e : *entries) {
    auto bad = [&](const std::string& why) {
      Debug::log(path + " line " + std::to_string(e.line) + ": " + why + ", keeping the default");
    };
    const std::string& value = e.value;
    if (e.key == "width") {
      // Set before the value is checked, so a file whose only line is a bad width still counts as
      // a choice and yields the defaults.
      any = true;
      if (auto v = parseInt(value, MIN_WIDTH, MAX_WIDTH)) s.window.width = *v;
      else bad("width '" + value + "' is not a whole number of pixels in " + std::to_string(MIN_WIDTH) + ".." + std::to_string(MAX_WIDTH));
    } else if (e.key == "height") {
      any = true;
      if (auto v = parseInt(value, MIN_HEIGHT, MAX_HEIGHT)) s.window.height = *v;
      else bad("height '" + value + "' is not a whole number of pixels in " + std::to_string(MIN_HEIGHT) + ".." + std::to_string(MAX_HEIGHT));
    } else if (e.key == "fullscreen") {
      any = true;
      if (auto v = parseBool(value)) s.fullScreen = *v;
      else bad("fullscreen '" + value + "' is not 0 or 1");
    } else if (e.key == "uncapped") {
      any = true;
      if (auto v = parseBool(value)) s.uncappedFrameRate = *v;
      else bad("uncapped '" + value + "' is not 0 or 1");
    } else if (!isOtherPartsKey(e.key)) {
      bad("unknown setting '" + e.key + "'");
    }
  }
  // A file that only holds other settings (the language...) has no window choice in it.
  if (!any) return std::nullopt;
  return s;
}

std::optional<DisplaySettings> DisplaySettings::load() {
  // Earlier versions kept the file in the data folder: it is copied over once, and the old
  // copy is left for an older version of the game.
  const std::filesystem::path config = GamePaths::configDirectory(), old = GamePaths::dataDirectory();
  std::error_code ec;
  // The calls given ec report a failure through it instead of throwing, and a path that cannot be
  // examined counts as having no file.
  if (!std::filesystem::exists(config / FILE_NAME, ec) && std::filesystem::exists(old / FILE_NAME, ec) &&
      !std::filesystem::equivalent(config, old, ec)) {
    // If the copy fails, the settings are read from the old folder, so the choice still holds for
    // this run.
    if (std::filesystem::copy_file(old / FILE_NAME, config / FILE_NAME, ec))
      Debug::log("settings: moved " + (old / FILE_NAME).string() + " to " + (config / FILE_NAME).string());
    else
      return load(old);
  }
  return load(config);
}

bool DisplaySettings::save(const std::filesystem::path& dataDir) const {
  // Flags go out as 1 and 0, two of the forms parseBool accepts.
  return SettingsFile::write(dataDir,
                             {{"width", std::to_string(window.width)},
                              {"height", std::to_string(window.height)},
                              {"fullscreen", fullScreen ? "1" : "0"},
                              {"uncapped", uncappedFrameRate ? "1" : "0"}},
                             "# Display settings: a window of width x height pixels, or full screen (1);\n"
                             "# uncapped=1 draws frames as fast as the machine can, not at the display's rate.");
}

bool DisplaySettings::save() const { return save(SettingsFile::directory()); }

void DisplaySettings::apply() const { Screen::setResolution(window.width, window.height, fullScreen); }

DisplaySettings DisplaySettings::current() {
  if (auto saved = load()) {
    // The window as it is (--fullscreen, F11), not only as it was saved.
    if (Screen::fullScreenReported()) saved->fullScreen = Screen::fullScreen();
    return *saved;
  }
  // uncappedFrameRate keeps its default of false on this path, as the screen gives no value for
  // it.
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

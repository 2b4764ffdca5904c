#pragma once
// The player's window choice on the desktop: full screen or a window of a given size. Kept in
// settings.ini (SettingsFile, in the config folder) as plain key=value lines, apart from the
// enciphered store:
//
//   width=1280
//   height=720
//   fullscreen=0
//   uncapped=0      1: draw as many frames as the machine can instead of the display's rate
//
// The app applies it at start-up; the settings screen changes it and saves it when it closes.
#include <filesystem>
#include <optional>
#include <vector>

#include "menus/settings_file.h"

struct WindowSize {
  int width = 800;
  int height = 480;
  bool operator==(const WindowSize&) const = default;
};

class DisplaySettings {
 public:
  static constexpr const char* FILE_NAME = SettingsFile::FILE_NAME;
  // Sizes a saved window may have, in pixels; anything outside is refused at load.
  static constexpr int MIN_WIDTH = 320, MAX_WIDTH = 7680;
  static constexpr int MIN_HEIGHT = 240, MAX_HEIGHT = 4320;

  // The window sizes the settings screen offers.
  static const std::vector<WindowSize>& windowSizes();

  WindowSize window;  // used when not full screen
  bool fullScreen = false;
  bool uncappedFrameRate = false;

  // The saved choice; nullopt when nothing has been saved yet (or the file cannot be read).
  // A line that cannot be understood is logged and its entry keeps the default.
  static std::optional<DisplaySettings> load(const std::filesystem::path& dataDir);
  // From GamePaths::configDirectory(); a file only in the data folder, where earlier versions
  // kept it, is copied over first.
  static std::optional<DisplaySettings> load();
  // Replaces the file in one step (a new file renamed over the old one); false, with a log
  // line, when it cannot be written.
  bool save(const std::filesystem::path& dataDir) const;
  bool save() const;  // to GamePaths::configDirectory()

  // Asks the driver for this window (Screen::setResolution).
  void apply() const;

  // The saved choice (full screen as the window is now, when the driver reports it), else the
  // screen as the driver reports it now.
  static DisplaySettings current();

  bool operator==(const DisplaySettings&) const = default;
};

#pragma once
// The device the game runs on: vibration, quitting, where saves live, and what kind of build
// this is. The windowed driver installs the real hooks; headless they log or record.
#include <functional>
#include <string>

namespace Device {
// One short vibration (a controller's rumble where there is one).
void vibrate();
// Asks the game to end after this frame.
void quit();
bool quitRequested();

// The data directory (saves, screenshots), as GamePaths gives it; created on first use.
const std::string& dataDirectory();
// Puts every folder of GamePaths in this one (--data-dir, tests).
void setDataDirectory(const std::string& path);
// Creates a directory and its parents; false when it cannot.
bool createDirectories(const std::string& path);

// A development build's run (--dev): extra tools in the race scenes.
bool isDevelopmentBuild();
void setDevelopmentBuild(bool dev);
// The game runs inside the development editor: never, for this game.
inline bool isEditor() { return false; }
// Headless: no window, no GL, no sound device.
bool isHeadless();
void setHeadless(bool headless);

// Vibrations so far (tests), and the hook the windowed driver sets to rumble a pad.
int vibrationCount();
void setVibrateHook(std::function<bool()> rumble);
}  // namespace Device

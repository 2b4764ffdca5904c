#pragma once
// The game's command line. parse() never exits: it returns the options or the message to
// print, and main decides the exit code (2 for a bad command line).
#include <optional>
#include <string>
#include <vector>

struct QuickRaceFlags {
  std::string map;   // city name as typed, e.g. "tokyo"
  std::string mode;  // normal | timetrial | checkpoint
  std::optional<int> laps;
  std::optional<float> duration;
  std::optional<int> checkpoints;
  std::optional<int> opponents;
};

struct Options {
  bool headless = false;
  std::string scene;  // empty: the start-up scene
  std::string dataDir;
  std::optional<unsigned long long> seed;
  std::optional<int> level;
  std::optional<QuickRaceFlags> quickRace;
  bool autopilot = false;
  std::optional<int> car;  // --car: race this car (0-9) fully upgraded, nitro full
  std::optional<float> seconds;
  std::optional<long long> frames;
  int width = 800, height = 480;
  bool sizeGiven = false;
  std::optional<int> quality;  // 0 fastest, 1 simple, 2 fantastic; unset keeps the saved setting
  bool fullscreen = false;
  std::string screenshot;
  bool summary = false;
  bool dev = false;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

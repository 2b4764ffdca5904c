#pragma once
// The game's command line. One table of options parses it and writes both the --help text and
// the man page, so the two cannot drift apart. parse() never exits: it returns the options or
// the message to print, and main decides the exit code (2 for a bad command line).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct QuickRaceFlags {
  std::string map;   // city name in lower case, e.g. "tokyo"
  std::string mode;  // normal | timetrial | checkpoint
  std::optional<int> laps;
  std::optional<float> duration;
  std::optional<int> checkpoints;
  std::optional<int> opponents;
};

enum class ConsoleLevel { Quiet, Normal, Verbose };

struct Options {
  bool headless = false;
  std::string scene;  // empty: the start-up scene
  std::string dataDir;
  std::string assetsDir;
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
  ConsoleLevel console = ConsoleLevel::Normal;
  bool benchmark = false;
  std::string benchmarkCsv;
  std::string writeIcons;
  bool help = false;
  bool version = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

// One option as --help and the man page list it.
struct OptionRow {
  std::string_view section;    // heading it is listed under
  std::string_view name;       // "--size"
  std::string_view alias;      // "-h", or empty
  std::string_view valueName;  // "WxH"; empty for a switch
  std::string_view help;       // one line
};

const std::vector<OptionRow>& commandLineOptions();
ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
// The manual page (section 6, roff) for this version.
std::string manPage(std::string_view version);

/*
 * Turns the argument list into options, and writes the help text and man page from the same table.
 * Each argument is matched to a table row, its value is found inline or in the next argument, and
 * the row's function checks and stores it. The first error ends parsing. Rules that involve
 * several options are checked once the loop is done, because options may come in any order.
 * Options reach the caller only when there is no error, so the storing functions may leave partial
 * changes behind when they refuse a value.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "race/game_data.h"

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out) {
  // The whole text has to be consumed, so "12x", " 5", "+5" and an empty string are refused. A
  // number too large for T sets ec and is refused as well.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

template <class T>
bool parseInRange(const std::string& text, T lo, T hi, std::optional<T>& out) {
  T n;
  // Both bounds are accepted, and out keeps its old content when the value is refused.
  if (!parseNumber(text, n) || n < lo || n > hi) return false;
  out = n;
  return true;
}

bool parsePositiveSeconds(const std::string& text, std::optional<float>& out) {
  float s;
  // from_chars also reads "inf" and "nan". A nan makes every ordered comparison false, so s <= 0
  // alone would let it through.
  if (!parseNumber(text, s) || !std::isfinite(s) || s <= 0) return false;
  out = s;
  return true;
}

bool parseSecondsIn(const std::string& text, float min, float max, std::optional<float>& out) {
  float s;
  // The finite test is needed here for the same reason: nan is neither below min nor above max.
  // Both limits are allowed, so with 10 to 3600 the value 10 passes and 9.9 does not.
  if (!parseNumber(text, s) || !std::isfinite(s) || s < min || s > max) return false;
  out = s;
  return true;
}

bool parseSize(const std::string& text, int& w, int& h) {
  // Splits at the first lower-case x: "800x480" gives 800 and 480, while "800x480x2" fails because
  // "480x2" is not a number. The numbers go straight into w and h before the limits are tested, so
  // a caller must not use them after a false return.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 160 && h >= 120 &&
         w <= 16384 && h <= 16384;
}

// Joins text by appending: "a" + std::string trips GCC 12's false -Wrestrict at -O3.
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

std::string lowerCase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Stores a lower-cased value when it is one of the words.
bool oneOf(const std::string& value, std::initializer_list<const char*> words, std::string& out) {
  // Matching ignores case but the stored word does not vary: "TimeTrial" is kept as "timetrial",
  // so later code can compare it directly.
  std::string lower = lowerCase(value);
  for (const char* w : words)
    if (lower == w) {
      out = lower;
      return true;
    }
  return false;
}

QuickRaceFlags& quick(Options& o) {
  // The first quick race option creates the struct, whichever option it is. That is how "--laps 3"
  // on its own comes to be refused by crossCheck for lacking a map.
  if (!o.quickRace) o.quickRace.emplace();
  return *o.quickRace;
}

bool notEmpty(const std::string& value, std::string& out) {
  // Refuses forms such as "--scene=", where a value was announced but is empty. The empty text is
  // stored first, which does no harm since parsing then stops.
  out = value;
  return !value.empty();
}

// One row of the table; `wants` completes "option --x needs ...".
struct Row {
  OptionRow row;
  // Left empty for switches, whose store functions return true and so never need the message.
  std::string_view wants;
  // Checks the text and writes it into the options; false means the value was refused. A plain
  // function pointer is enough because the lambdas in the table capture nothing.
  bool (*store)(Options&, const std::string&);
};

const std::vector<Row>& rows() {
  // Built once and never changed, which lets findRow and forEachSection hand out pointers into it.
  // Row order is also the order in which options are printed within a section.
  static const std::vector<Row> table = {
      {{"Race", "--level", "", "N", "race career level N (0-35), as its career tile would"},
       "a career level from 0 to 35",
       [](Options& o, const std::string& v) { return parseInRange(v, 0, 35, o.level); }},
      {{"Race", "--map", "", "CITY", "quick race on tokyo, hanoi, newyork, nevada, china or paris"},
       "a city: tokyo, hanoi, newyork, nevada, china or paris",
       [](Options& o, const std::string& v) {
         int map = GameData::mapOfCity(v);
         if (map < 0) return false;
         // Stores the game's own name for the city rather than the text as typed.
         quick(o).map = GameData::cityName(map);
         return true;
       }},
      {{"Race", "--mode", "", "MODE", "quick race mode: normal (default), timetrial or checkpoint"},
       "a mode: normal, timetrial or checkpoint",
       [](Options& o, const std::string& v) { return oneOf(v, {"normal", "timetrial", "checkpoint"}, quick(o).mode); }},
      {{"Race", "--laps", "", "N", "quick race laps (1-99)"}, "a whole number from 1 to 99",
       [](Options& o, const std::string& v) { return parseInRange(v, 1, 99, quick(o).laps); }},
      // A time trial of a few seconds is decided before anyone has driven.
      {{"Race", "--duration", "", "S", "quick race time limit in seconds (10-3600)"}, "a number of seconds from 10 to 3600",
       [](Options& o, const std::string& v) { return parseSecondsIn(v, 10, 3600, quick(o).duration); }},
      {{"Race", "--checkpoints", "", "N", "quick race checkpoints to reach (0-99)"},
       "a whole number from 0 to 99",
       [](Options& o, const std::string& v) { return parseInRange(v, 0, 99, quick(o).checkpoints); }},
      {{"Race", "--opponents", "", "N", "quick race opponents (0-5)"}, "a whole number from 0 to 5",
       [](Options& o, const std::string& v) { return parseInRange(v, 0, 5, quick(o).opponents); }},
      {{"Race", "--car", "", "N", "race car N (0-9) fully upgraded with a full nitro bar, on a throw-away profile"},
       "a car from 0 to 9", [](Options& o, const std::string& v) { return parseInRange(v, 0, 9, o.car); }},
      {{"Race", "--autopilot", "", "", "the computer drives your car; the run ends at the verdict"}, "",
       [](Options& o, const std::string&) { return o.autopilot = true; }},

      {{"Running", "--headless", "", "", "no window, no OpenGL, no sound, a fixed 1/60 s frame, as fast as possible"},
       "", [](Options& o, const std::string&) { return o.headless = true; }},
      {{"Running", "--scene", "", "NAME", "start in this scene (MainMenu, CareerMod, SLevel_0 ... SLevel_5, ...)"},
       "a scene name", [](Options& o, const std::string& v) { return notEmpty(v, o.scene); }},
      {{"Running", "--seed", "", "N", "seed of the game's random numbers, for repeatable runs"},
       "a whole number",
       [](Options& o, const std::string& v) {
         // An unsigned type makes from_chars refuse a minus sign, so "-1" is an error and not a
         // huge seed.
         unsigned long long s;
         if (!parseNumber(v, s)) return false;
         o.seed = s;
         return true;
       }},
      {{"Running", "--seconds", "", "S", "stop after S seconds of game time"}, "a positive number of seconds",
       [](Options& o, const std::string& v) { return parsePositiveSeconds(v, o.seconds); }},
      {{"Running", "--frames", "", "N", "stop after N frames"}, "a positive whole number",
       [](Options& o, const std::string& v) { return parseInRange(v, 1LL, 1LL << 62, o.frames); }},
      {{"Running", "--summary", "", "", "print one JSON line about the run at exit"}, "",
       [](Options& o, const std::string&) { return o.summary = true; }},
      {{"Running", "--dev", "", "", "development run: the race scenes carry the screen capture tool"}, "",
       [](Options& o, const std::string&) { return o.dev = true; }},
      {{"Running", "--benchmark", "", "", "time a fixed race and report the frame times"}, "",
       [](Options& o, const std::string&) { return o.benchmark = true; }},
      {{"Running", "--benchmark-csv", "", "FILE", "with --benchmark: write every frame time to FILE"},
       "a file name", [](Options& o, const std::string& v) { return notEmpty(v, o.benchmarkCsv); }},
      {{"Running", "--quality", "", "LEVEL", "graphics quality: fastest, simple or fantastic (kept as the setting)"},
       "a quality: fastest, simple or fantastic",
       [](Options& o, const std::string& v) {
         static const std::vector<std::string> levels = {"fastest", "simple", "fantastic"};
         auto found = std::find(levels.begin(), levels.end(), lowerCase(v));
         if (found == levels.end()) return false;
         // The position in the list is the stored quality: "Simple" is lower-cased, found at index
         // 1 and kept as 1. Reordering the words would change what the numbers mean.
         o.quality = static_cast<int>(found - levels.begin());
         return true;
       }},

      {{"Window", "--size", "", "WxH", "window size (default 800x480)"}, "a size like 800x480",
       [](Options& o, const std::string& v) { return o.sizeGiven = parseSize(v, o.width, o.height); }},
      {{"Window", "--fullscreen", "", "", "start in desktop full screen (F11 or Alt+Enter toggles)"}, "",
       [](Options& o, const std::string&) { return o.fullscreen = true; }},
      {{"Window", "--screenshot", "", "FILE", "write a PNG of the last frame (windowed only)"}, "a file name",
       [](Options& o, const std::string& v) { return notEmpty(v, o.screenshot); }},
      {{"Window", "--write-icons", "", "DIR", "write the game's icon as DIR/<size>x<size>/apps/circuitsix.png and exit"},
       "a directory", [](Options& o, const std::string& v) { return notEmpty(v, o.writeIcons); }},

      {{"Files and console", "--data-dir", "", "DIR", "keep saves, settings, the log and caches all in DIR"},
       "a directory", [](Options& o, const std::string& v) { return notEmpty(v, o.dataDir); }},
      {{"Files and console", "--assets-dir", "", "DIR", "read the maps and cars from DIR"}, "a directory",
       [](Options& o, const std::string& v) { return notEmpty(v, o.assetsDir); }},
      {{"Files and console", "--verbose", "", "", "show debug lines on the console too"}, "",
       [](Options& o, const std::string&) {
         o.console = ConsoleLevel::Verbose;
         return true;
       }},
      {{"Files and console", "--quiet", "", "", "show only errors on the console"}, "",
       [](Options& o, const std::string&) {
         o.console = ConsoleLevel::Quiet;
         return true;
       }},

      {{"Information", "--help", "-h", "", "this text"}, "",
       [](Options& o, const std::string&) { return o.help = true; }},
      {{"Information", "--version", "-v", "", "the game's version"}, "",
       [](Options& o, const std::string&) { return o.version = true; }},
  };
  return table;
}

const Row* findRow(std::string_view spelling) {
  for (const Row& r : rows())
    if (r.row.name == spelling || (!r.row.alias.empty() && r.row.alias == spelling)) return &r;
  return nullptr;
}

std::string crossCheck(Options& o, bool quietAndVerbose) {
  // This arrives as a flag because o.console holds only the last of the two switches and cannot
  // show that both were given.
  if (quietAndVerbose) return "--quiet and --verbose exclude each other";
  if (o.level && o.quickRace) return "--level and the quick race options (--map, --mode, ...) exclude each other";
  if (o.seconds && o.frames) return "--seconds and --frames exclude each other";
  // Headless draws nothing, so the picture asked for could never be written.
  if (o.headless && !o.screenshot.empty()) return "--screenshot needs the window: it cannot be used with --headless";
  if (!o.benchmarkCsv.empty() && !o.benchmark) return "--benchmark-csv needs --benchmark: only a benchmark times its frames";
  if (o.quickRace) {
    if (o.quickRace->map.empty()) return "a quick race needs --map";
    // The default mode is filled in here, after all arguments are read, so it cannot depend on
    // where --mode stood.
    if (o.quickRace->mode.empty()) o.quickRace->mode = "normal";
  }
  return "";
}

// Roff needs its hyphens escaped, or they become typographic ones.
std::string roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A backslash is escaped too, since roff would otherwise take it as the start of an escape
    // sequence. "--map" comes out as "\-\-map".
    if (c == '-' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

template <class Each>
void forEachSection(Each each) {
  // Sections keep the order of their first row. Rows are then gathered by section name, so a row
  // placed away from its group is still printed under the right heading.
  std::vector<std::string_view> seen;
  for (const Row& r : rows())
    if (std::find(seen.begin(), seen.end(), r.row.section) == seen.end()) seen.push_back(r.row.section);
  for (std::string_view section : seen) {
    std::vector<const OptionRow*> members;
    for (const Row& r : rows())
      if (r.row.section == section) members.push_back(&r.row);
    each(section, members);
  }
}

std::string spelling(const OptionRow& r) {
  // Gives "--help, -h" for a switch with an alias and "--size WxH" for an option with a value.
  std::string s(r.name);
  if (!r.alias.empty()) s += cat(", ", r.alias);
  if (!r.valueName.empty()) s += cat(" ", r.valueName);
  return s;
}

// Shared by the help text, which prints these line breaks as they are, and the man page, where
// roff refills the lines.
constexpr std::string_view kDescription =
    "Circuit Six is a single-player 3D arcade racing game: ten cars to buy, upgrade and paint,\n"
    "a 36-level career over six city circuits, lap, time-trial and checkpoint races against up\n"
    "to five opponents. Without options it opens its window at the main menu.";
}  // namespace

const std::vector<OptionRow>& commandLineOptions() {
  // The lambda runs once, on the first call, and copies only the printable part of each row. The
  // copied views stay valid because they point at string literals.
  static const std::vector<OptionRow> table = [] {
    std::vector<OptionRow> out;
    for (const Row& r : rows()) out.push_back(r.row);
    return out;
  }();
  return table;
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  ParseResult result;
  bool quiet = false, verbose = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string spelt = args[i], value;
    bool inlineValue = false;
    // Only spellings that begin with "--" are split, and at the first '=': "--size=800x480"
    // becomes "--size" and "800x480", and a value may itself contain '='. "-h=1" stays whole and
    // is reported as unknown.
    if (size_t eq = spelt.find('='); spelt.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = spelt.substr(eq + 1);
      spelt.resize(eq);
      inlineValue = true;
    }
    const Row* row = findRow(spelt);
    if (!row) {
      result.error = cat("unknown option '", args[i], "'");
      return result;
    }
    bool takesValue = !row->row.valueName.empty();
    if (takesValue && !inlineValue) {
      // A following argument that starts with "--" counts as the next option, so "--map --laps 3"
      // reports a missing city. A single dash is let through as a value. A file name that begins
      // with "--" has to be given in the '=' form.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        result.error = cat("option ", spelt, " needs ", row->wants);
        return result;
      }
      // Advancing i here keeps the loop from reading the value as an option of its own.
      value = args[++i];
    }
    if (!takesValue && inlineValue) {
      result.error = cat("option ", spelt, " takes no value");
      return result;
    }
    if (!row->store(o, value)) {
      // For "--laps 0" this reads: option --laps needs a whole number from 1 to 99, not '0'.
      result.error = cat("option ", spelt, " needs ", row->wants, ", not '", value, "'");
      return result;
    }
    quiet = quiet || spelt == "--quiet";
    verbose = verbose || spelt == "--verbose";
  }
  // crossCheck may also complete o, so it has to run before o is copied into the result.
  result.error = crossCheck(o, quiet && verbose);
  if (result.error.empty()) result.options = o;
  return result;
}

std::string usageText() {
  std::string out = cat("usage: circuitsix [OPTION]...\n\n", kDescription, "\n");
  forEachSection([&](std::string_view section, const std::vector<const OptionRow*>& members) {
    out += cat("\n", section, ":\n");
    for (const OptionRow* r : members) {
      std::string left = cat("  ", spelling(*r));
      // Help texts line up at column 26, and a longer spelling still gets two spaces after it. "
      // --size WxH" has 12 characters and is padded with 14 spaces.
      left.resize(std::max<size_t>(left.size() + 2, 26), ' ');
      out += cat(left, r->help, "\n");
    }
  });
  out += "\nExample: circuitsix --headless --level 0 --autopilot --seed 3 --summary\n";
  return out;
}

std::string manPage(std::string_view version) {
  // The arguments of .TH are title, section, date, source and manual name; the date is left empty.
  std::string out = cat(".TH CIRCUITSIX 6 \"\" \"circuitsix ", version, "\" \"Games\"\n");
  out += ".SH NAME\ncircuitsix \\- 3D arcade racing game\n";
  out += ".SH SYNOPSIS\n.B circuitsix\n[\\fIOPTION\\fR]...\n";
  out += cat(".SH DESCRIPTION\n", roff(kDescription), "\n");
  out += ".SH OPTIONS\n";
  forEachSection([&](std::string_view section, const std::vector<const OptionRow*>& members) {
    out += cat(".SS ", section, "\n");
    for (const OptionRow* r : members) {
      // .TP makes the next line the tag and the text after it an indented paragraph. Each \fB or
      // \fI is closed by \fR, or the font would carry on into what follows.
      out += cat(".TP\n\\fB", roff(r->name), "\\fR");
      if (!r->alias.empty()) out += cat(", \\fB", roff(r->alias), "\\fR");
      if (!r->valueName.empty()) out += cat(" \\fI", roff(r->valueName), "\\fR");
      // The help text starts a new line, so it must not begin with a dot or an apostrophe: roff
      // would read the line as a request and not print it.
      out += cat("\n", roff(r->help), "\n");
    }
  });
  // From here on the text is fixed and does not pass through roff(), so option names carry their
  // escaped hyphens by hand.
  out += ".SH FILES\n"
         ".TP\n\\fI~/.local/share/circuitsix/\\fR\n"
         "saves (prefs.sqlite) and screenshots; $XDG_DATA_HOME/circuitsix when set\n"
         ".TP\n\\fI~/.config/circuitsix/\\fR\n"
         "settings.ini and key bindings; $XDG_CONFIG_HOME/circuitsix when set\n"
         ".TP\n\\fI~/.local/state/circuitsix/\\fR\n"
         "log.txt, log.old.txt and crash.txt; $XDG_STATE_HOME/circuitsix when set\n"
         ".TP\n\\fI~/.cache/circuitsix/\\fR\n"
         "caches that can be rebuilt; $XDG_CACHE_HOME/circuitsix when set\n";
  out += ".SH ENVIRONMENT\n"
         ".TP\n\\fBCIRCUITSIX_ASSETS_DIR\\fR\n"
         "where the maps and cars are, when \\fB\\-\\-assets\\-dir\\fR is not given\n"
         ".TP\n\\fBCIRCUITSIX_DATA_DIR\\fR\n"
         "where saves and screenshots are, when \\fB\\-\\-data\\-dir\\fR is not given\n";
  out += ".SH EXIT STATUS\n0 when the run ended normally, 1 when the game could not start (no display, no "
         "assets, another Circuit Six using the same data folder), 2 for a bad command line, 3 when a "
         "headless run was stopped by its game-time cap, 4 when progress could not be saved, 5 when "
         "the picture asked for with \\fB\\-\\-screenshot\\fR could not be written.\n";
  return out;
}

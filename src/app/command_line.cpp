#include "app/command_line.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>

#include "race/game_data.h"

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w >= 160 && h >= 120 &&
         w <= 16384 && h <= 16384;
}
}  // namespace

std::string usageText() {
  return "usage: circuitsix [--headless] [--scene NAME] [--data-dir DIR] [--seed N]\n"
         "                  [--level N | --map CITY --mode normal|timetrial|checkpoint --laps N\n"
         "                   --duration S --checkpoints N --opponents N] [--autopilot] [--car N]\n"
         "                  [--seconds S | --frames N] [--size WxH] [--fullscreen]\n"
         "                  [--screenshot FILE] [--quality fastest|simple|fantastic]\n"
         "                  [--summary] [--dev] [--help] [--version]\n"
         "\n"
         "  --headless        run with no window, no GL and no sound, as fast as possible\n"
         "  --scene NAME      start in this scene (MainMenu, CareerMod, SLevel_0 ... SLevel_5, ...)\n"
         "  --data-dir DIR    where saves, the log and screenshots live\n"
         "  --seed N          seed of the game's random numbers, for repeatable runs\n"
         "  --level N         race career level N (0-35), as its career tile would\n"
         "  --map CITY        quick race on tokyo, hanoi, newyork, nevada, china or paris\n"
         "  --mode M          quick race mode: normal, timetrial or checkpoint\n"
         "  --laps N, --duration S, --checkpoints N, --opponents N   quick race limits\n"
         "  --autopilot       the computer drives the player's car; the run ends at the verdict\n"
         "  --car N           race car N (0-9) bought, fully upgraded, with a full nitro bar\n"
         "  --seconds S       stop after S seconds of game time\n"
         "  --frames N        stop after N frames\n"
         "  --size WxH        window size (default 800x480)\n"
         "  --fullscreen      start in desktop full screen (F11 or Alt+Enter toggles)\n"
         "  --screenshot FILE write a PNG of the last frame (windowed only)\n"
         "  --quality Q       graphics quality: fastest, simple or fantastic (kept as the setting)\n"
         "  --summary         print one JSON line about the run at exit\n"
         "  --dev             development run: the race scenes carry the screen capture tool\n"
         "  --help, -h        this text\n"
         "  --version, -v     the game's version\n";
}

ParseResult parseCommandLine(const std::vector<std::string>& args) {
  Options o;
  ParseResult bad;
  auto fail = [&](std::string message) {
    bad.error = std::move(message);
    return bad;
  };
  bool raceFlags = false;
  QuickRaceFlags quick;

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    auto needValue = [&](const char* what) { return "option " + a + " needs " + what; };

    if (a == "--headless") o.headless = true;
    else if (a == "--autopilot") o.autopilot = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--summary") o.summary = true;
    else if (a == "--dev") o.dev = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version" || a == "-v") o.version = true;
    else if (a == "--scene") {
      if (!value(o.scene)) return fail(needValue("a scene name"));
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return fail(needValue("a directory"));
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail(needValue("a file name"));
    } else if (a == "--seed") {
      unsigned long long s;
      if (!value(v) || !parseNumber(v, s)) return fail(needValue("a whole number"));
      o.seed = s;
    } else if (a == "--level") {
      int n;
      if (!value(v) || !parseNumber(v, n) || n < 0 || n > 35) return fail(needValue("a career level from 0 to 35"));
      o.level = n;
    } else if (a == "--car") {
      int n;
      if (!value(v) || !parseNumber(v, n) || n < 0 || n > 9) return fail(needValue("a car from 0 to 9"));
      o.car = n;
    } else if (a == "--map") {
      if (!value(quick.map)) return fail(needValue("a city"));
      if (GameData::mapOfCity(quick.map) < 0) return fail("unknown city '" + quick.map + "' (tokyo, hanoi, newyork, nevada, china, paris)");
      raceFlags = true;
    } else if (a == "--mode") {
      if (!value(quick.mode)) return fail(needValue("a mode"));
      if (quick.mode != "normal" && quick.mode != "timetrial" && quick.mode != "checkpoint")
        return fail("unknown mode '" + quick.mode + "' (normal, timetrial, checkpoint)");
      raceFlags = true;
    } else if (a == "--laps" || a == "--checkpoints" || a == "--opponents") {
      int n;
      int lo = a == "--laps" ? 1 : 0, hi = a == "--opponents" ? 5 : 99;
      if (!value(v) || !parseNumber(v, n) || n < lo || n > hi)
        return fail(needValue(("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str()));
      (a == "--laps" ? quick.laps : a == "--checkpoints" ? quick.checkpoints : quick.opponents) = n;
      raceFlags = true;
    } else if (a == "--duration" || a == "--seconds") {
      float s;
      if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s <= 0) return fail(needValue("a positive number of seconds"));
      (a == "--duration" ? quick.duration : o.seconds) = s;
      if (a == "--duration") raceFlags = true;
    } else if (a == "--frames") {
      long long n;
      if (!value(v) || !parseNumber(v, n) || n <= 0) return fail(needValue("a positive whole number"));
      o.frames = n;
    } else if (a == "--size") {
      if (!value(v) || !parseSize(v, o.width, o.height)) return fail(needValue("a size like 800x480"));
      o.sizeGiven = true;
    } else if (a == "--quality") {
      static const char* levels[] = {"fastest", "simple", "fantastic"};
      if (!value(v)) return fail(needValue("a quality"));
      std::string lower = v;
      for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      for (int q = 0; q < 3; ++q)
        if (lower == levels[q]) o.quality = q;
      if (!o.quality) return fail("unknown quality '" + v + "' (fastest, simple, fantastic)");
    } else {
      return fail("unknown option '" + a + "'");
    }
  }
  if (o.level && raceFlags) return fail("--level and the quick race options (--map, --mode, ...) exclude each other");
  if (o.seconds && o.frames) return fail("--seconds and --frames exclude each other");
  if (raceFlags) {
    if (quick.map.empty()) return fail("a quick race needs --map");
    if (quick.mode.empty()) quick.mode = "normal";
    o.quickRace = quick;
  }
  ParseResult ok;
  ok.options = o;
  return ok;
}

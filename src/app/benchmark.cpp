/*
 * Turns a benchmark request into a repeatable run and formats its results. Options are completed
 * before the run, filling only what the command line left open, apart from the autopilot, which is
 * forced on. Afterwards the run's counters become text, with one layout for headless speed and
 * another for windowed frame times. Load and process times share one start mark, which has to be
 * set before they are measured.
 */
#include "app/benchmark.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/frame_times.h"
#include "platform/device/game_paths.h"
#include "platform/render/quality_settings.h"

namespace {
// A windowed run that names no limit of its own stops after this much game time; a whole
// race takes a couple of minutes.
constexpr float kWindowedSeconds = 60;

// Returned by reference so that markProcessStart can overwrite it. Without that call the clock
// would start at the first query and miss everything before it.
std::chrono::steady_clock::time_point& processStart() {
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

// The pattern may hold at most four conversions, all for double; unused arguments are ignored.
// Output is cut at 255 characters.
std::string format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
  char line[256];
  std::snprintf(line, sizeof(line), pattern, a, b, c, d);
  return line;
}
}  // namespace

namespace Benchmark {

void markProcessStart() { processStart() = std::chrono::steady_clock::now(); }

double secondsSinceProcessStart() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart()).count();
}

Options configure(Options o) {
  if (!o.benchmark) return o;
  o.autopilot = true;
  if (!o.seed) o.seed = 1;
  // A level, quick race or scene from the command line replaces the fixed race as a whole; nothing
  // here is merged into it.
  if (!o.level && !o.quickRace && o.scene.empty()) {
    QuickRaceFlags race;
    race.map = "hanoi";
    race.mode = "normal";
    race.laps = 2;
    race.opponents = 5;
    o.quickRace = race;
  }
  if (!o.headless && !o.seconds && !o.frames) o.seconds = kWindowedSeconds;
  return o;
}

std::string freshProfileFolder() {
  const std::filesystem::path folder = std::filesystem::path(GamePaths::cacheDirectory()) / "throwaway-profile";
  // Everything in the folder is deleted, so call this before the profile is opened, not while it
  // is in use.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder.string();
}

std::string report(const Options& options, const RunResult& run) {
  std::string out = "benchmark: " + run.scene + ", ";
  if (options.headless)
    out += "headless";
  else
    out += std::to_string(options.width) + "x" + std::to_string(options.height) + " " + QualitySettings::current().name;
  out += ", seed " + std::to_string(options.seed.value_or(0)) + "\n";
  out += format("load: %.3f s from the command to the first race frame\n", run.firstFrameSeconds);
  if (options.headless) {
    const double process = secondsSinceProcessStart();
    // 120 s of game time in 0.5 s of frames gives 240 x; if the process took 2 s, the second
    // figure is 60 x.
    out += format("simulated %.1f s in %.3f s of frames: %.0f x real time (%.0f x for the whole process)\n",
                  run.gameSeconds, run.wallSeconds, run.wallSeconds > 0 ? run.gameSeconds / run.wallSeconds : 0,
                  process > 0 ? run.gameSeconds / process : 0);
    return out;
  }
  const FrameTimeStats s = frameTimeStats(run.frameMs);
  out += "frames: " + std::to_string(s.frames) + format(" in %.1f s\n", run.wallSeconds);
  out += format("frame time ms: mean %.2f  median %.2f  1%% low %.2f  worst %.2f\n", s.meanMs, s.medianMs,
                s.onePercentLowMs, s.worstMs);
  out += format("fps:           mean %.1f  median %.1f  1%% low %.1f  worst %.1f\n", framesPerSecond(s.meanMs),
                framesPerSecond(s.medianMs), framesPerSecond(s.onePercentLowMs), framesPerSecond(s.worstMs));
  out += "slowest second: " + std::to_string(s.slowestSecondFrames) + " frames\n";
  if (run.frames > 0)
    out += format("per frame: %.0f triangles in %.0f draw calls\n", static_cast<double>(run.trianglesDrawn) / static_cast<double>(run.frames),
                  static_cast<double>(run.drawCalls) / static_cast<double>(run.frames));
  if (!options.benchmarkCsv.empty()) {
    if (writeFrameTimesCsv(options.benchmarkCsv, run.frameMs))
      out += "frame times written to " + options.benchmarkCsv + "\n";
    else
      out += "cannot write " + options.benchmarkCsv + "\n";
  }
  return out;
}

}  // namespace Benchmark

#pragma once
// --benchmark: a fixed, seeded autopilot race (a quick race on HANOI against five opponents
// unless the command line names a race), uncapped, at the chosen size and quality. Its profile
// is a throw-away one in the cache folder, so neither its quality nor its coins reach the
// player's saves. At the end it prints the frame times (windowed) or the simulation speed
// (headless), and the load time.
#include <string>

#include "app/command_line.h"
#include "app/run_options.h"

namespace Benchmark {
// Called first thing in main: load times count from here.
void markProcessStart();
double secondsSinceProcessStart();

// The options of a benchmark run: the fixed race filled in where the command line left it open.
Options configure(Options options);
// A throw-away profile folder in the cache, emptied for each run: a benchmark and a --car test
// drive play on it, so neither reaches the player's save.
std::string freshProfileFolder();
// The lines printed at the end of a benchmark run.
std::string report(const Options& options, const RunResult& run);
}  // namespace Benchmark

#pragma once
// Runs the built game as a shell would, headless with --summary, on a fresh data directory of
// its own, and reads back the one JSON line the run prints.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

struct RaceRun {
  int exitCode = -1;
  nlohmann::json summary;  // null when the run printed no summary
  std::string output;      // everything it wrote to stdout
  std::string log;         // the run's log.txt
};

// The game binary the tests run (the first argument of the test program).
std::string& gameBinary();

// args: the race flags, e.g. "--map hanoi --mode normal --laps 1 --autopilot --seed 3".
RaceRun runRace(const std::string& args);

// A run on a data directory the caller keeps, with what it writes to stderr in output too;
// launcher goes before the game (e.g. "prlimit --fsize=4000").
RaceRun runGameIn(const std::filesystem::path& dataDir, const std::string& args, const std::string& launcher = "");

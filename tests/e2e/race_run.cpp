/*
 * Turns a set of race flags into a shell command, runs it to its end and packs exit code, output
 * and parsed summary into a RaceRun. Both entry points return a default RaceRun, exit code -1,
 * while the game path is still empty.
 */
#include "race_run.h"
#include "support/temp_folder.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string& gameBinary() {
  static std::string path;
  return path;
}

namespace {
RaceRun runCommand(const std::string& command) {
  RaceRun run;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // The game's own code passes through, so its 3 stays 3; a shell ended by a signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::istringstream lines(run.output);
  // A later line opening with a brace replaces an earlier one, and a malformed one is marked
  // discarded instead of throwing.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') run.summary = nlohmann::json::parse(line, nullptr, false);
  // Callers test for null or object, so a failed parse must read as no summary.
  if (run.summary.is_discarded()) run.summary = nullptr;
  return run;
}

std::string gameCommand(const std::filesystem::path& dataDir, const std::string& args) {
  // The paths are quoted against spaces; args stays bare so the shell splits it into flags.
  return "'" + gameBinary() + "' --headless --summary --data-dir '" + dataDir.string() + "' " + args;
}
}  // namespace

RaceRun runRace(const std::string& args) {
  if (gameBinary().empty()) return {};
  const TempFolder folder("circuitsix-e2e");
  const std::filesystem::path& dataDir = folder.path();
  if (dataDir.empty()) return {};
  RaceRun run = runCommand(gameCommand(dataDir, args) + " 2>/dev/null");
  if (std::ifstream file(dataDir / "log.txt"); file) {
    std::ostringstream text;
    text << file.rdbuf();
    run.log = text.str();
  }
  return run;
}

RaceRun runGameIn(const std::filesystem::path& dataDir, const std::string& args, const std::string& launcher) {
  if (gameBinary().empty()) return {};
  return runCommand(launcher + " " + gameCommand(dataDir, args) + " 2>&1");
}

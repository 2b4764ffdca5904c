#include "race_run.h"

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
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') run.summary = nlohmann::json::parse(line, nullptr, false);
  if (run.summary.is_discarded()) run.summary = nullptr;
  return run;
}

std::string gameCommand(const std::filesystem::path& dataDir, const std::string& args) {
  return "'" + gameBinary() + "' --headless --summary --data-dir '" + dataDir.string() + "' " + args;
}
}  // namespace

RaceRun runRace(const std::string& args) {
  if (gameBinary().empty()) return {};
  std::string pattern = (std::filesystem::temp_directory_path() / "circuitsix-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const std::filesystem::path dataDir = pattern;
  RaceRun run = runCommand(gameCommand(dataDir, args) + " 2>/dev/null");
  if (std::ifstream file(dataDir / "log.txt"); file) {
    std::ostringstream text;
    text << file.rdbuf();
    run.log = text.str();
  }
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  return run;
}

RaceRun runGameIn(const std::filesystem::path& dataDir, const std::string& args, const std::string& launcher) {
  if (gameBinary().empty()) return {};
  return runCommand(launcher + " " + gameCommand(dataDir, args) + " 2>&1");
}

#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace {
// The capture tool's writer threads log too, so the sinks are guarded.
std::mutex logMutex;
FILE* logFile = nullptr;
bool echo = true;
int nextListenerId = 1;
std::map<int, Debug::Listener>& listeners() {
  static std::map<int, Debug::Listener> all;
  return all;
}
}  // namespace

namespace Debug {
void log(std::string_view line) {
  std::lock_guard lock(logMutex);
  if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (logFile) {
    std::fprintf(logFile, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(logFile);
  }
  for (auto& [id, listener] : listeners()) listener(line);
}

void setLogFile(const std::string& path) {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  if (!path.empty() && !logFile) std::fprintf(stderr, "cannot write the log file %s\n", path.c_str());
}

void setEcho(bool toStderr) {
  std::lock_guard lock(logMutex);
  echo = toStderr;
}

int addListener(Listener listener) {
  std::lock_guard lock(logMutex);
  int id = nextListenerId++;
  listeners()[id] = std::move(listener);
  return id;
}

void removeListener(int id) {
  std::lock_guard lock(logMutex);
  listeners().erase(id);
}
}  // namespace Debug

/*
 * Sends each log line to stderr, filtered by level, to the log file if one is open, and to the
 * listeners. The functions named after a level all go through write. One mutex covers the sinks
 * and their settings, so lines from different threads do not mix.
 */
#include "platform/core/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>

namespace {
// The capture tool's writer threads log too, so the sinks are guarded.
std::mutex logMutex;
FILE* logFile = nullptr;
bool echo = true;
LogLevel consoleLevel = LogLevel::Info;
int nextListenerId = 1;
// Built on first use, so a static constructor in another file can already add a listener.
std::map<int, Debug::Listener>& listeners() {
  static std::map<int, Debug::Listener> all;
  return all;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

// Local time to the millisecond, as a player reading the file next to a clock expects.
void writeTimestamp(FILE* file) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The part of the second that strftime does not print: 5123 ms since the epoch leaves 123.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(file, "%s.%03d ", text, static_cast<int>(millis));
}
}  // namespace

namespace Debug {
void write(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex);
  // A string_view need not end in a zero byte, so its length is passed as the %.*s precision,
  // which must be an int.
  const int length = static_cast<int>(line.size());
  if (echo && level >= consoleLevel) {
    if (level >= LogLevel::Warning)
      std::fprintf(stderr, "%s: %.*s\n", levelName(level), length, line.data());
    else
      std::fprintf(stderr, "%.*s\n", length, line.data());
  }
  if (logFile) {
    writeTimestamp(logFile);
    // Padding to 7, the length of "warning", lines up the text after the level.
    std::fprintf(logFile, "%-7s %.*s\n", levelName(level), length, line.data());
    // Flushed per line, so lines already logged survive a crash of the process.
    std::fflush(logFile);
  }
  // Runs in id order with the lock held, so a listener must not log, or add or remove listeners,
  // itself.
  for (auto& [id, listener] : listeners()) listener(line);
}

void log(std::string_view line) { write(LogLevel::Debug, line); }
void info(std::string_view line) { write(LogLevel::Info, line); }
void warning(std::string_view line) { write(LogLevel::Warning, line); }
void error(std::string_view line) { write(LogLevel::Error, line); }

void setLogFile(const std::string& path) {
  std::lock_guard lock(logMutex);
  if (logFile) std::fclose(logFile);
  logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  // Goes straight to stderr, because warning() would take the lock this function already holds.
  if (!path.empty() && !logFile) std::fprintf(stderr, "warning: cannot write the log file %s\n", path.c_str());
}

void setConsoleLevel(LogLevel level) {
  std::lock_guard lock(logMutex);
  consoleLevel = level;
}

void setEcho(bool toStderr) {
  std::lock_guard lock(logMutex);
  echo = toStderr;
}

int addListener(Listener listener) {
  std::lock_guard lock(logMutex);
  // Ids only count up, so a removed listener's id is not handed to the next one.
  int id = nextListenerId++;
  listeners()[id] = std::move(listener);
  return id;
}

void removeListener(int id) {
  std::lock_guard lock(logMutex);
  // Once this returns, write no longer calls that listener; an unknown id changes nothing.
  listeners().erase(id);
}
}  // namespace Debug

#pragma once
// The engine's log. Every line goes to the log file (once one is set) with a timestamp and its
// level, and to the listeners; the console (stderr) shows the lines at or above its level,
// info by default. Debug::log is the game's own diagnostics ("start loading" and the like): the debug
// level, which players see only with --verbose. Any thread.
#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

namespace Debug {
void log(std::string_view line);  // debug
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);
void write(LogLevel level, std::string_view line);

// Appends every later line to this file (created or truncated), as
// "2026-12-24 20:55:01.123 info    text"; an empty path stops the file.
void setLogFile(const std::string& path);
// The lowest level the console shows.
void setConsoleLevel(LogLevel level);
// Silences stderr (tests that read lines through a listener keep their output short).
void setEcho(bool toStderr);
using Listener = std::function<void(std::string_view)>;
// Returns an id for removeListener. Listeners hear every line, whatever the console shows.
int addListener(Listener listener);
void removeListener(int id);
}  // namespace Debug

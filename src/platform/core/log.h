#pragma once
// The engine's debug log: plain text lines to stderr and, once a data directory is known, to
// log.txt in it. Tests can listen to the lines to check a diagnostic was written.
#include <functional>
#include <string>
#include <string_view>

namespace Debug {
void log(std::string_view line);
// Appends every later line to this file (created or truncated); an empty path stops the file.
void setLogFile(const std::string& path);
// Silences stderr (tests that read lines through a listener keep their output short).
void setEcho(bool toStderr);
using Listener = std::function<void(std::string_view)>;
// Returns an id for removeListener.
int addListener(Listener listener);
void removeListener(int id);
}  // namespace Debug

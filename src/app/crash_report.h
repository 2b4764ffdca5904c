#pragma once
// On SIGSEGV, SIGABRT, SIGBUS, SIGFPE or SIGILL the game writes a backtrace to crash.txt and
// says on stderr where it is, then dies of the same signal as it would have.
#include <string>

namespace CrashReport {
// Writes to `path` if a crash comes; call again to move it.
void install(const std::string& path);
}  // namespace CrashReport

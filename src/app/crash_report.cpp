#include "app/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {
// Filled before any crash: a signal handler may not allocate.
char reportPath[4096];
char stderrNote[4200];
const int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void writeText(int fd, const char* text) {
  if (write(fd, text, std::strlen(text)) < 0) return;
}

void onCrash(int signal) {
  const int fd = open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    writeText(fd, "circuitsix crashed with signal ");
    writeText(fd, strsignal(signal));
    writeText(fd, "\nbacktrace:\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    close(fd);
  }
  writeText(STDERR_FILENO, stderrNote);
  // Die of the same signal, so the shell and any core dump see the real cause.
  ::signal(signal, SIG_DFL);
  raise(signal);
}
}  // namespace

namespace CrashReport {
void install(const std::string& path) {
  std::strncpy(reportPath, path.c_str(), sizeof reportPath - 1);
  std::strncpy(stderrNote, ("circuitsix crashed; the report is in " + path + "\n").c_str(), sizeof stderrNote - 1);
  // The first backtrace() loads the unwinder, which allocates: do it now, not in the handler.
  void* warmUp[1];
  backtrace(warmUp, 1);
  struct sigaction action {};
  action.sa_handler = onCrash;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int s : kSignals) sigaction(s, &action, nullptr);
}
}  // namespace CrashReport

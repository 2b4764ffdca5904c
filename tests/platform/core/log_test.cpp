// Log levels: the file has every line with its time and level, the console only what it is set
// to show.
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One call per level, so a console capture around this shows by its missing lines where the
// threshold lies.
void writeOneOfEach() {
  Debug::log("a debug line");
  Debug::info("an info line");
  Debug::warning("a warning line");
  Debug::error("an error line");
}
}  // namespace

TEST(Log, TheConsoleShowsItsLevelAndAboveTheFileEverythingWithTimeAndLevel) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "log_levels.txt";
  Debug::setLogFile(file.string());
  struct Case {
    LogLevel console;
    std::vector<std::string> shown, hidden;
  };
  // Each row admits its own level and those above it: Info lets three lines through and holds back
  // the debug line. The console puts "warning: " or "error: " before the text, while the file
  // keeps the level in a column of its own.
  const Case cases[] = {
      {LogLevel::Info, {"an info line", "warning: a warning line", "error: an error line"}, {"a debug line"}},
      {LogLevel::Debug, {"a debug line", "an info line"}, {}},
      {LogLevel::Error, {"error: an error line"}, {"a debug line", "an info line", "a warning line"}},
  };
  for (const Case& c : cases) {
    Debug::setConsoleLevel(c.console);
    // gtest allows one stderr capture at a time, so each round must end its own with
    // GetCapturedStderr before the next begins.
    testing::internal::CaptureStderr();
    writeOneOfEach();
    const std::string console = testing::internal::GetCapturedStderr();
    for (const std::string& line : c.shown) EXPECT_NE(console.find(line), std::string::npos) << line;
    for (const std::string& line : c.hidden) EXPECT_EQ(console.find(line), std::string::npos) << line;
  }
  // The console level belongs to the whole process, and the last row left it at Error.
  Debug::setConsoleLevel(LogLevel::Info);
  Debug::setLogFile("");

  const std::string written = readFile(file);
  // Levels are padded to the seven letters of "warning" plus one space, so "debug" is followed by
  // three spaces here.
  const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} debug   a debug line)");
  EXPECT_TRUE(std::regex_search(written, stamped)) << written;
  EXPECT_NE(written.find(" warning a warning line"), std::string::npos) << written;
  std::filesystem::remove(file);
}

// A crash leaves a backtrace in the report file and a line on stderr saying where.
#include "app/crash_report.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

TEST(CrashReportDeathTest, AnAbortWritesABacktraceAndSaysWhere) {
  // In this style the child process runs the test again from its start up to the death statement,
  // so the remove below happens there too, before the crash.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path report = std::filesystem::path(testing::TempDir()) / "crash_report_test.txt";
  std::filesystem::remove(report);
  // Handler and signal stay in the child; the parent sees only its stderr and the report file.
  EXPECT_DEATH(
      {
        CrashReport::install(report.string());
        std::raise(SIGABRT);
      },
      "circuitsix crashed; the report is in .*crash_report_test.txt");
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("crashed with signal"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("backtrace:\n"), std::string::npos);
  EXPECT_GT(text.str().size(), 80u) << "a backtrace has frames";
  std::filesystem::remove(report);
}

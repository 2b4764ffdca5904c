// The game time a headless run may use: every race the command line accepts reaches its verdict.
#include "app/headless_time_cap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
Options parsed(const std::vector<std::string>& args) {
  ParseResult r = parseCommandLine(args);
  EXPECT_TRUE(r.options.has_value()) << r.error;
  return r.options.value_or(Options{});
}
}  // namespace

TEST(HeadlessTimeCap, ARaceOnTheClockGetsItsWholeClockAndOthersTheDefault) {
  struct Case {
    std::vector<std::string> args;
    float atLeast, atMost;
  };
  const Case cases[] = {
      {{"--headless"}, 20 * 60, 20 * 60},
      {{"--headless", "--level", "5"}, 20 * 60, 20 * 60},
      {{"--headless", "--map", "paris", "--laps", "99"}, 20 * 60, 20 * 60},  // no clock: the cap stops it
      {{"--headless", "--map", "paris", "--duration", "3600"}, 20 * 60, 20 * 60},  // a lap race ignores it
      {{"--headless", "--map", "hanoi", "--mode", "timetrial", "--duration", "3600"}, 3600 + 10, 3600 + 120},
      {{"--headless", "--map", "hanoi", "--mode", "CheckPoint", "--duration", "1500"}, 1500 + 10, 1500 + 120},
      {{"--headless", "--map", "hanoi", "--mode", "timetrial", "--duration", "60"}, 20 * 60, 20 * 60},
  };
  for (const Case& c : cases) {
    const float cap = headlessGameTimeCap(parsed(c.args));
    EXPECT_GE(cap, c.atLeast) << c.args.back();
    EXPECT_LE(cap, c.atMost) << c.args.back();
  }
}

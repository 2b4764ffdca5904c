#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {
ParseResult parse(std::vector<std::string> args) { return parseCommandLine(args); }
}  // namespace

TEST(CommandLine, AcceptsTheDocumentedForms) {
  auto r = parse({"--headless", "--scene", "SLevel_1", "--level", "0", "--autopilot", "--seed", "7", "--summary",
                  "--frames", "300", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->scene, "SLevel_1");
  EXPECT_EQ(*r.options->level, 0);
  EXPECT_EQ(*r.options->seed, 7u);
  EXPECT_EQ(*r.options->frames, 300);

  r = parse({"--map", "paris", "--mode", "checkpoint", "--laps", "2", "--duration", "90", "--checkpoints", "5",
             "--opponents", "3", "--size", "1024x600", "--fullscreen", "--quality", "Fantastic", "--car", "9"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->quickRace->map, "paris");
  EXPECT_EQ(r.options->quickRace->mode, "checkpoint");
  EXPECT_EQ(*r.options->quickRace->opponents, 3);
  EXPECT_FLOAT_EQ(*r.options->quickRace->duration, 90.0f);
  EXPECT_EQ(r.options->width, 1024);
  EXPECT_EQ(r.options->height, 600);
  EXPECT_EQ(*r.options->quality, 2);
  EXPECT_EQ(*r.options->car, 9);

  r = parse({"--map", "NewYork"});  // city names in any case
  ASSERT_TRUE(r.options) << r.error;
}

TEST(CommandLine, RefusesBadInputWithAMessageNamingIt) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--level"}, "--level"},
      {{"--level", "36"}, "--level"},
      {{"--level", "x"}, "--level"},
      {{"--seed", "-1"}, "--seed"},
      {{"--size", "800"}, "--size"},
      {{"--size", "10x10"}, "--size"},
      {{"--map", "atlantis"}, "atlantis"},
      {{"--map", "tokyo", "--mode", "drift"}, "drift"},
      {{"--opponents", "6", "--map", "tokyo"}, "--opponents"},
      {{"--level", "1", "--map", "tokyo"}, "exclude"},
      {{"--frames", "10", "--seconds", "1"}, "exclude"},
      {{"--laps", "3"}, "--map"},
      {{"--seconds", "nan"}, "--seconds"},
      {{"--quality", "ultra"}, "ultra"},
      {{"--quality"}, "--quality"},
      {{"--car", "10"}, "--car"},
  };
  for (const Case& c : cases) {
    auto r = parse(c.args);
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

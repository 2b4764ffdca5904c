/*
 * Feeds argument lists to the option parser and checks both outcomes: filled options, or no
 * options and a message that names the culprit. Each parser test goes through parse() and looks at
 * the result's options before it reads a value from them or at its error text. The last test
 * compares the option table with the texts that describe it, the help, the man page and the
 * README, so a new option has to be added to all of them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/command_line.h"

namespace {
// Lets the tests write the arguments as a braced list; the program name is not part of it.
ParseResult parse(std::vector<std::string> args) { return parseCommandLine(args); }
}  // namespace

TEST(CommandLine, AcceptsTheDocumentedForms) {
  auto r = parse({"--headless", "--scene", "SLevel_1", "--level", "0", "--autopilot", "--seed", "7", "--summary",
                  "--frames", "300", "--data-dir", "/tmp/x"});
  // The lines below dereference the options, so a refusal has to end the test here and show the
  // parser's message.
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->scene, "SLevel_1");
  // Level, seed, frames and the like are optional inside the options, hence the second
  // dereference. Level 0 is a valid choice and must not be taken for "not given".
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
  // The quality name is stored as a number: Fantastic becomes 2.
  EXPECT_EQ(*r.options->quality, 2);
  EXPECT_EQ(*r.options->car, 9);

  r = parse({"--map", "NewYork"});  // city names in any case
  ASSERT_TRUE(r.options) << r.error;
}

TEST(CommandLine, RefusesBadInputWithAMessageNamingIt) {
  struct Case { std::vector<std::string> args; const char* mentions; };
  // The second field is a piece of text the message must contain: the option, the bad value, or a
  // phrase such as "exclude" for two options that cannot go together. Several values lie just past
  // a limit: car 9 is accepted in the test above and 10 is refused here, and a duration of 9.5
  // falls below the range from 10 to 3600. "--laps 3" alone is refused with a mention of --map,
  // since it needs a quick race.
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
      {{"--map", "tokyo", "--mode", "timetrial", "--duration", "1e-30"}, "--duration"},
      {{"--map", "tokyo", "--duration", "9.5"}, "from 10 to 3600"},
      {{"--map", "tokyo", "--duration", "1e9"}, "--duration"},
      {{"--map", "tokyo", "--laps", "0"}, "--laps"},
      {{"--map", "tokyo", "--laps", "100"}, "--laps"},
      {{"--quality", "ultra"}, "ultra"},
      {{"--quality"}, "--quality"},
      {{"--car", "10"}, "--car"},
      {{"--scene"}, "--scene"},
      {{"--scene", "--headless"}, "--scene"},
      {{"--scene="}, "--scene"},
      {{"--headless=1"}, "takes no value"},
      {{"--quiet", "--verbose"}, "exclude"},
      {{"--headless", "--screenshot", "shot.png"}, "--screenshot"},  // nothing is drawn to take
      {{"--benchmark-csv", "times.csv"}, "--benchmark"},  // no benchmark, so no frame times to write
  };
  for (const Case& c : cases) {
    auto r = parse(c.args);
    // The first argument labels the failure; every case therefore needs at least one argument.
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(CommandLine, CityAndModeInAnyCaseAndValuesAfterAnEqualsSign) {
  auto r = parse({"--map", "NEVADA", "--mode=TimeTrial", "--quality", "Fantastic", "--assets-dir=/opt/a"});
  ASSERT_TRUE(r.options) << r.error;
  // Names are stored in lower case whatever the player typed, so later code can compare them
  // directly.
  EXPECT_EQ(r.options->quickRace->map, "nevada");
  EXPECT_EQ(r.options->quickRace->mode, "timetrial");
  EXPECT_EQ(*r.options->quality, 2);
  EXPECT_EQ(r.options->assetsDir, "/opt/a");

  r = parse({"--map", "Tokyo"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->quickRace->mode, "normal") << "a quick race without --mode is a lap race";
  EXPECT_EQ(r.options->console, ConsoleLevel::Normal);
  EXPECT_EQ(parse({"--quiet"}).options->console, ConsoleLevel::Quiet);
  EXPECT_EQ(parse({"--verbose"}).options->console, ConsoleLevel::Verbose);
}

// Every option the table knows is described in --help, the man page and the README, and the
// README's command line names no option the game does not have.
TEST(CommandLine, HelpManPageAndReadmeListTheSameOptions) {
  // The macro must expand to the path of the README; the assertion separates a wrong path from a
  // missing option.
  std::ifstream file(CIRCUITSIX_README);
  ASSERT_TRUE(file) << CIRCUITSIX_README;
  std::stringstream buffer;
  buffer << file.rdbuf();
  const std::string readme = buffer.str();
  // The section runs from its heading to the next second-level heading. If it is the last one,
  // "to" is npos and the length below is huge, which substr cuts at the end of the text.
  const size_t from = readme.find("## Command line"), to = readme.find("\n## ", from + 1);
  // Must come before substr, which throws when the start is npos.
  ASSERT_NE(from, std::string::npos);
  const std::string readmeSection = readme.substr(from, to - from);

  const std::string usage = usageText(), man = manPage("1.2.3");
  std::set<std::string> known;
  for (const OptionRow& row : commandLineOptions()) {
    const std::string name(row.name);
    known.insert(name);
    EXPECT_NE(usage.find(name), std::string::npos) << name << " is missing from --help";
    // The man page source writes each hyphen as a backslash and a hyphen, so "--map" is looked for
    // as "\-\-map".
    std::string roffName = std::regex_replace(name, std::regex("-"), "\\-");
    EXPECT_NE(man.find(roffName), std::string::npos) << name << " is missing from the man page";
    EXPECT_NE(readmeSection.find(name), std::string::npos) << name << " is missing from the README";
  }
  // A match ends at the first character that is neither a small letter nor a hyphen, so
  // "--mode=TimeTrial" yields "--mode". The regex and the section are named variables because the
  // iterator refers to both while it runs.
  const std::regex optionWord("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(readmeSection.begin(), readmeSection.end(), optionWord);
       it != std::sregex_iterator(); ++it)
    EXPECT_TRUE(known.count(it->str())) << "the README names " << it->str() << ", which the game does not take";
  EXPECT_NE(man.find("circuitsix 1.2.3"), std::string::npos);
}

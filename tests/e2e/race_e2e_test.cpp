// Whole quick races through the built game, headless and seeded, the autopilot at the wheel:
// every map in every mode must reach a verdict, and the verdict's place, laps, checkpoints,
// reward and coins must follow the race's rules. Limits are short (one lap, 60 s, three
// checkpoints) so the whole set stays at a few minutes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "race_run.h"

namespace {

constexpr int kOpponents = 5;       // a quick race's default field
constexpr float kDuration = 60;     // seconds, TIME_TRIAL and CHECK_POINT
constexpr int kCheckpoints = 3;     // needed in CHECK_POINT
constexpr int kQuickRewards[] = {800, 700, 600};  // places 1, 2, 3

struct RaceCase {
  const char* map;
  const char* mode;  // as the command line spells it
  int seed;
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.map << " " << c.mode << " seed " << c.seed; }

std::string flagsOf(const RaceCase& c) {
  std::string flags = std::string("--map ") + c.map + " --mode " + c.mode + " --autopilot --seed " + std::to_string(c.seed);
  if (std::string(c.mode) == "normal") return flags + " --laps 1";
  flags += " --duration " + std::to_string(static_cast<int>(kDuration));
  if (std::string(c.mode) == "checkpoint") flags += " --checkpoints " + std::to_string(kCheckpoints);
  return flags;
}

// The quick race's verdict rules, read off one summary of a run on a fresh profile.
void expectTheVerdictFollowsTheRules(const nlohmann::json& s, const std::string& mode) {
  ASSERT_TRUE(s.is_object());
  const std::string state = s.at("state");
  ASSERT_TRUE(state == "WIN" || state == "LOSE") << s.dump();
  const int place = s.at("place"), cars = s.at("cars"), reward = s.at("reward"), dollar = s.at("dollar");
  EXPECT_EQ(cars, kOpponents + 1);
  EXPECT_GE(place, 1);
  EXPECT_LE(place, cars);
  // Coins come a hundred a pick-up; a quick race stores no stars.
  EXPECT_GE(dollar, 0);
  EXPECT_EQ(dollar % 100, 0);
  EXPECT_EQ(s.at("stars"), 0);

  const float raceTime = s.at("race_time");
  bool placeCounts = true;  // the place decides, unless checkpoints are short
  if (mode == "normal") {
    // A lap race ends when the player's last lap does, won or lost.
    EXPECT_EQ(s.at("laps"), 1) << s.dump();
  } else {
    // Nothing is decided before the clock runs out.
    EXPECT_GE(raceTime, kDuration) << s.dump();
    EXPECT_LT(raceTime, kDuration + 5) << s.dump();
    if (mode == "checkpoint" && s.at("checkpoints").get<int>() < kCheckpoints) placeCounts = false;
  }
  // A loss freezes the race at once, so its place is the verdict's. A win is followed by the
  // slow-motion finishing view, in which the standings still move (a car can pass the player
  // in a timed race), so there the reward tells the verdict's place.
  if (state == "LOSE") {
    EXPECT_EQ(reward, 0) << s.dump();
    if (placeCounts) {
      EXPECT_GT(place, 3) << s.dump();
    }
    EXPECT_EQ(s.at("cash"), dollar) << s.dump();  // the picked-up coins are paid win or lose
  } else {
    EXPECT_TRUE(placeCounts) << s.dump();
    int verdictPlace = 0;
    for (int p = 1; p <= 3; ++p)
      if (reward == kQuickRewards[p - 1]) verdictPlace = p;
    ASSERT_NE(verdictPlace, 0) << "a quick race pays 800, 700 or 600: " << s.dump();
    EXPECT_LE(std::abs(place - verdictPlace), 1) << s.dump();
    // Past the line a lap race's finisher ranks ahead of everyone still racing: its place holds.
    if (mode == "normal") {
      EXPECT_EQ(place, verdictPlace) << s.dump();
    }
    EXPECT_EQ(s.at("cash"), dollar + reward) << s.dump();
  }
}

class RaceEnds : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceEnds, WithAVerdictThatFollowsTheRules) {
  ASSERT_FALSE(gameBinary().empty()) << "give the game binary as the program's argument";
  const RaceCase c = GetParam();
  const RaceRun run = runRace(flagsOf(c));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_FALSE(run.summary.is_null()) << run.output;
  EXPECT_EQ(run.summary.at("scene").get<std::string>().rfind("SLevel_", 0), 0u);
  expectTheVerdictFollowsTheRules(run.summary, c.mode);
}

std::string caseName(const ::testing::TestParamInfo<RaceCase>& info) {
  return std::string(info.param.map) + "_" + info.param.mode;
}

INSTANTIATE_TEST_SUITE_P(Maps, RaceEnds,
                         ::testing::Values(RaceCase{"tokyo", "normal", 1}, RaceCase{"tokyo", "timetrial", 2}, RaceCase{"tokyo", "checkpoint", 3},
                                           RaceCase{"hanoi", "normal", 4}, RaceCase{"hanoi", "timetrial", 5}, RaceCase{"hanoi", "checkpoint", 6},
                                           RaceCase{"newyork", "normal", 7}, RaceCase{"newyork", "timetrial", 8},
                                           RaceCase{"newyork", "checkpoint", 9}, RaceCase{"nevada", "normal", 10},
                                           RaceCase{"nevada", "timetrial", 11}, RaceCase{"nevada", "checkpoint", 12},
                                           RaceCase{"china", "normal", 13}, RaceCase{"china", "timetrial", 14}, RaceCase{"china", "checkpoint", 15},
                                           RaceCase{"paris", "normal", 16}, RaceCase{"paris", "timetrial", 17}, RaceCase{"paris", "checkpoint", 18}),
                         caseName);

TEST(RaceVerdict, TooFewCheckpointsLoseWhateverThePlace) {
  // Thirty checkpoints in half a minute cannot be driven.
  const RaceRun run = runRace("--map hanoi --mode checkpoint --duration 30 --checkpoints 30 --autopilot --seed 2");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.summary.is_object()) << run.output;
  EXPECT_EQ(run.summary.at("state"), "LOSE") << run.summary.dump();
  EXPECT_LT(run.summary.at("checkpoints").get<int>(), 30);
  EXPECT_EQ(run.summary.at("reward"), 0);
  EXPECT_EQ(run.summary.at("cash"), run.summary.at("dollar"));
}

TEST(RaceRun, AHeadlessRaceThatNeverEndsStopsAsATimeout) {
  // Nobody steers and the race is longer than the game-time cap: the cap stops the run, and a
  // script must be able to tell.
  const RaceRun run = runRace("--map paris --mode normal --laps 99 --seed 1");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  ASSERT_TRUE(run.summary.is_object()) << run.output;
  EXPECT_EQ(run.summary.at("state"), "TIMEOUT");
  EXPECT_GE(run.summary.at("race_time").get<float>(), 60 * 19);
}

TEST(RaceSidePaths, SomeSeedsDriveEachMapsSidePathEndToEnd) {
  // The autopilot draws per race whether it takes side paths; over these seeds some do.
  for (const char* map : {"hanoi", "newyork"}) {
    int driven = 0;
    for (int seed = 1; seed <= 6; ++seed) {
      const RaceRun run = runRace(std::string("--map ") + map + " --mode normal --laps 1 --autopilot --seed " + std::to_string(seed));
      ASSERT_TRUE(run.summary.is_object()) << map << " seed " << seed << ": " << run.output;
      const std::string state = run.summary.at("state");
      EXPECT_TRUE(state == "WIN" || state == "LOSE") << map << " seed " << seed << ": " << run.summary.dump();
      EXPECT_EQ(run.summary.at("laps"), 1) << map << " seed " << seed << ": " << run.summary.dump();
      driven += run.summary.at("side_paths").get<int>();
    }
    EXPECT_GE(driven, 1) << map;
  }
}

TEST(RaceRepeats, TheSameSeedGivesTheSameRace) {
  const std::string flags = "--map tokyo --mode normal --laps 1 --autopilot --seed 21";
  RaceRun first = runRace(flags), second = runRace(flags);
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  ASSERT_TRUE(second.summary.is_object()) << second.output;
  first.summary.erase("wall_seconds");
  second.summary.erase("wall_seconds");
  EXPECT_EQ(first.summary, second.summary);
}

}  // namespace

// usage: e2e_race_test [gtest flags] PATH_TO_CIRCUITSIX (listing the tests needs no game).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc >= 2) gameBinary() = argv[1];
  return RUN_ALL_TESTS();
}

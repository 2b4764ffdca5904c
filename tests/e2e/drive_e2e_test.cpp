// What the drive watcher sees of the player's car over whole seeded races on every circuit,
// with the starting car and with a fully upgraded Porsche on nitro: the car never leaves the
// ground by more than half a unit, never sits inside another car, no barrier holds it slow
// for more than a second, and the camera is never inside a building or a car. A few seeds
// per circuit here; scripts/drive-survey runs as many as wanted.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "race_run.h"

namespace {

struct DriveCase {
  const char* map;
  int seed;
  bool fastCar;
};

void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.map << " seed " << c.seed << (c.fastCar ? " fast car" : ""); }

// The figures of the watcher's race-end line ("drive watcher: resets 0 airborne_max 0.00 ...").
std::map<std::string, float> watcherFigures(const std::string& log) {
  std::map<std::string, float> figures;
  const std::string tag = "drive watcher: resets";
  const size_t at = log.rfind(tag);
  if (at == std::string::npos) return figures;
  std::istringstream line(log.substr(at + std::string("drive watcher:").size(), log.find('\n', at) - at));
  std::string name;
  float value = 0;
  while (line >> name >> value) figures[name] = value;
  return figures;
}

class DriveWatch : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveWatch, TheCarStaysOnTheRoadApartFromTheOthersAndInSight) {
  ASSERT_FALSE(gameBinary().empty()) << "give the game binary as the program's argument";
  const DriveCase c = GetParam();
  std::string flags = std::string("--map ") + c.map + " --mode normal --laps 1 --autopilot --seed " + std::to_string(c.seed);
  if (c.fastCar) flags += " --car 9";
  const RaceRun run = runRace(flags);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(run.summary.is_object()) << run.output;
  const std::string state = run.summary.at("state");
  ASSERT_TRUE(state == "WIN" || state == "LOSE") << run.summary.dump();
  EXPECT_LE(run.summary.at("airborne_max").get<float>(), 0.5f) << run.summary.dump();
  EXPECT_EQ(run.summary.at("overlaps"), 0) << run.summary.dump();

  const std::map<std::string, float> seen = watcherFigures(run.log);
  ASSERT_FALSE(seen.empty()) << "no drive watcher line in the log";
  EXPECT_EQ(seen.at("camera_inside"), 0) << "frames with the camera inside scenery or a car";
  EXPECT_LE(seen.at("longest_stuck"), 1.0f) << "a barrier held the car below 40 % of its speed";
  EXPECT_EQ(seen.at("airborne_episodes"), 0);
  EXPECT_LT(seen.at("upside_down_max"), 1.5f);
}

std::string caseName(const ::testing::TestParamInfo<DriveCase>& info) {
  return std::string(info.param.map) + "_" + std::to_string(info.param.seed) + (info.param.fastCar ? "_fast" : "");
}

INSTANTIATE_TEST_SUITE_P(Circuits, DriveWatch,
                         ::testing::Values(DriveCase{"tokyo", 1, false}, DriveCase{"tokyo", 2, true},
                                           DriveCase{"hanoi", 1, false}, DriveCase{"hanoi", 2, true},
                                           DriveCase{"newyork", 1, false}, DriveCase{"newyork", 2, true},
                                           DriveCase{"nevada", 1, false}, DriveCase{"nevada", 2, true},
                                           DriveCase{"china", 1, false}, DriveCase{"china", 2, true},
                                           DriveCase{"paris", 1, false}, DriveCase{"paris", 2, true}),
                         caseName);

}  // namespace

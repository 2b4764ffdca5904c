// What survives what, through the built game: a second game on the same save, and a disk with
// no room for the next save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "race_run.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

class SaveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(gameBinary().empty()) << "give the game binary as the program's argument";
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
  }
  // The saved coins, as the main menu reads them.
  int savedCash() {
    RaceRun menu = runGameIn(dir, "--scene MainMenu --frames 2");
    EXPECT_EQ(menu.exitCode, 0) << menu.output;
    return menu.summary.is_object() ? menu.summary.at("cash").get<int>() : -1;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
  TempFolder tempFolder{"circuitsix-save"};
};

TEST_F(SaveRun, SecondGameOnTheSameSaveIsRefusedAndTheFirstKeepsItsPayout) {
  // Nobody drives the first game's car: it holds the save for a few seconds of real time.
  RaceRun first;
  std::thread holder([&] { first = runGameIn(dir, "--level 0 --seconds 400 --seed 3"); });
  for (int i = 0; i < 500 && !fs::exists(dir / "log.txt"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  RaceRun second = runGameIn(dir, "--level 0 --autopilot --seed 3");
  holder.join();

  EXPECT_EQ(second.exitCode, 1) << second.output;
  EXPECT_NE(second.output.find("already using the data directory"), std::string::npos) << second.output;
  EXPECT_TRUE(second.summary.is_null()) << "the refused game raced";
  ASSERT_EQ(first.exitCode, 0) << first.output;
  ASSERT_TRUE(first.summary.is_object()) << first.output;
  EXPECT_EQ(savedCash(), first.summary.at("cash").get<int>());

  // Once the first has gone the save is free again, and the next payout adds to the first.
  RaceRun next = runGameIn(dir, "--level 0 --autopilot --seed 3");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_GT(next.summary.at("cash").get<int>(), first.summary.at("cash").get<int>());
  EXPECT_EQ(savedCash(), next.summary.at("cash").get<int>());
}

struct RoomCase {
  int bytes;   // the file-size limit of the second run
  bool saved;  // whether its payout reaches the disk
};

TEST_F(SaveRun, DiskWithLittleRoomKeepsTheSaveAndTellsWhenAPayoutIsNotKept) {
  const RaceRun first = runGameIn(dir, "--level 0 --autopilot --seed 3");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  int cash = first.summary.at("cash").get<int>();
  ASSERT_GT(cash, 0);
  // 20000: no room for the shared index (32 KiB) but room for a save; 4000: room for nothing.
  for (RoomCase room : {RoomCase{20000, true}, RoomCase{4000, false}}) {
    SCOPED_TRACE(room.bytes);
    const RaceRun run = runGameIn(dir, "--level 1 --autopilot --seed 3", "prlimit --fsize=" + std::to_string(room.bytes));
    ASSERT_TRUE(run.summary.is_object()) << "the game died: " << run.exitCode << "\n" << run.output;
    int earned = run.summary.at("cash").get<int>();
    EXPECT_GT(earned, cash) << "the saved progress was not read";
    EXPECT_EQ(run.summary.at("saved"), room.saved);
    EXPECT_EQ(run.exitCode, room.saved ? 0 : 4);
    if (!room.saved) {
      EXPECT_NE(log().find("save failed (disk full)"), std::string::npos) << log();
    }
    EXPECT_EQ(savedCash(), room.saved ? earned : cash);
    cash = savedCash();
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite-shm"));
}
}  // namespace

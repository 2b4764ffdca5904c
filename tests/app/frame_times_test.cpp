// The figures --benchmark prints from a run's frame times.
#include "app/frame_times.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::vector<double> repeat(double ms, int times) { return std::vector<double>(static_cast<size_t>(times), ms); }

TEST(FrameTimes, StatsOfARun) {
  struct Case {
    const char* what;
    std::vector<double> ms;
    double mean, median, onePercentLow, worst;
    int slowestSecond;
  };
  // The mean is (199 x 5 + 45) / 200 = 5.2. One percent of 200 frames is two, so the low is (45 +
  // 5) / 2 = 25. The first second holds 199 frames; the unfinished second after it does not count.
  std::vector<double> hitch = repeat(5, 199);
  hitch.push_back(45);  // one 45 ms frame in 200
  // Three whole seconds of 100, 50 and 100 frames, so the slowest has 50.
  std::vector<double> slowMiddle = repeat(10, 100);
  for (double ms : repeat(20, 50)) slowMiddle.push_back(ms);
  for (double ms : repeat(10, 100)) slowMiddle.push_back(ms);
  // The four-frame run lasts 16 ms and has no full second, which gives 0; its 1% low still uses
  // one frame. In the last case frames end at 500, 3000 and 3010 ms, so none ends in the second
  // from 1000 to 2000.
  const Case cases[] = {
      {"steady 100 fps", repeat(10, 300), 10, 10, 10, 10, 100},
      {"one hitch: the 1% low is the two slowest", hitch, 5.2, 5, 25, 45, 199},
      {"a slow second in the middle", slowMiddle, 3000.0 / 250, 10, 20, 20, 50},
      {"even count: median between the middle two", {1, 2, 3, 10}, 4, 2.5, 10, 10, 0},
      {"a frame longer than a second leaves a second empty", {500, 2500, 10}, 1003.3333333, 500, 2500, 2500, 0},
  };
  for (const Case& c : cases) {
    FrameTimeStats s = frameTimeStats(c.ms);
    EXPECT_EQ(s.frames, static_cast<int>(c.ms.size())) << c.what;
    // A tolerance is needed because the expected mean 1003.3333333 is rounded.
    EXPECT_NEAR(s.meanMs, c.mean, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(s.medianMs, c.median) << c.what;
    EXPECT_DOUBLE_EQ(s.onePercentLowMs, c.onePercentLow) << c.what;
    EXPECT_DOUBLE_EQ(s.worstMs, c.worst) << c.what;
    EXPECT_EQ(s.slowestSecondFrames, c.slowestSecond) << c.what;
  }
}

TEST(FrameTimes, NoFramesGiveZeroes) {
  FrameTimeStats s = frameTimeStats({});
  EXPECT_EQ(s.frames, 0);
  EXPECT_EQ(s.worstMs, 0);
  // A zero frame time gives 0 instead of a division by zero.
  EXPECT_EQ(framesPerSecond(0), 0);
  EXPECT_DOUBLE_EQ(framesPerSecond(4), 250);
}

TEST(FrameTimes, CsvHasOneLinePerFrame) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "circuitsix-frame-times.csv";
  ASSERT_TRUE(writeFrameTimesCsv(path.string(), {6.5, 7.25}));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "frame,ms\n1,6.5\n2,7.25\n");
  std::filesystem::remove(path);
  // The file has just been removed, so none of the folders below its path exist and the write must
  // report failure.
  EXPECT_FALSE(writeFrameTimesCsv((path / "no" / "such" / "folder.csv").string(), {1}));
}

}  // namespace

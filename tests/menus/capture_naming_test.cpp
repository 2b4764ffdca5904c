// Screenshot names: counted once from the folder, then numbered on, never over an older file.
#include <gtest/gtest.h>

#include "capture_fixture.h"
#include "menus/capture_naming.h"
#include "platform/device/device.h"

namespace {

using CaptureNamingTest = CaptureTest;

// The result is how many files match, not the highest number plus one: a file numbered 7 is there,
// yet the PNG count is 4.
TEST_F(CaptureNamingTest, CountsOnlyFilesOfTheSameSizeAndFormat) {
  const std::string dir = folder();
  std::filesystem::create_directories(dir);
  for (const char* name : {"screen_1920x1080_0.png", "screen_1920x1080_1.png", "screen_1920x1080_7.png",
                           "screen_1920x1080.png",   // the star matches nothing
                           "screen_1920x1080_2.jpg", "screen_1280x720_0.png", "shot_1920x1080_0.png",
                           "screen_1920x1080_3.png.tmp"})
    touch(std::filesystem::path(dir) / name);
  std::filesystem::create_directories(std::filesystem::path(dir) / "screen_1920x1080_dir.png");
  EXPECT_EQ(CaptureNaming::countMatching(dir, 1920, 1080, "png"), 4);
  EXPECT_EQ(CaptureNaming::countMatching(dir, 1920, 1080, "jpg"), 1);
  EXPECT_EQ(CaptureNaming::countMatching(dir, 640, 480, "png"), 0);
  // A folder that does not exist counts as empty instead of raising an error.
  EXPECT_EQ(CaptureNaming::countMatching((root / "missing").string(), 1920, 1080, "png"), 0);
}

// Numbers start at 0, so five files 0 to 4 make 5 the next free one. The size in the name comes
// from the arguments, not from the tool's own 8x4.
TEST_F(CaptureNamingTest, FirstCaptureAfterFiveFilesIsNumberedFive) {
  ScreenCapture& t = makeTool(folder());
  t.format = ScreenCapture::Format::PNG;
  std::filesystem::create_directories(folder());
  for (int i = 0; i < 5; ++i) touch(CaptureNaming::fileName(folder(), 1920, 1080, i, "png"));
  EXPECT_EQ(t.uniqueFilename(1920, 1080), folder() + "/screen_1920x1080_5.png");
  // No file 5 has been written in between, yet the number moves on: it is kept in memory and not
  // read back from the folder.
  EXPECT_EQ(t.uniqueFilename(1920, 1080), folder() + "/screen_1920x1080_6.png");
}

TEST_F(CaptureNamingTest, ThirdPictureIntoAnEmptyFolderIsNumberedTwo) {
  ScreenCapture& t = makeTool(folder());
  t.format = ScreenCapture::Format::PNG;
  // The name is thrown away on purpose. Asking for it uses up number 0, and the next call uses up
  // 1, with no picture written for either.
  t.uniqueFilename(1920, 1080);
  t.uniqueFilename(1920, 1080);
  EXPECT_EQ(t.uniqueFilename(1920, 1080), folder() + "/screen_1920x1080_2.png");
  EXPECT_TRUE(std::filesystem::is_directory(folder())) << "the folder is made on the first call";
}

TEST_F(CaptureNamingTest, FolderIsCountedOnceSoAFormatChangeNumbersOn) {
  std::filesystem::create_directories(folder());
  for (int i = 0; i < 3; ++i) touch(CaptureNaming::fileName(folder(), 8, 4, i, "ppm"));
  // The files are in place before the first name is asked for, because that is the moment the
  // folder is counted.
  ScreenCapture& t = makeTool(folder());
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_3.ppm");
  // Files added later and another format do not restart the count.
  for (int i = 0; i < 9; ++i) touch(CaptureNaming::fileName(folder(), 8, 4, 100 + i, "jpg"));
  t.format = ScreenCapture::Format::JPG;
  // Nine JPGs exist by now, so a new count would give 9; the running number gives 4.
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_4.jpg");
  t.format = ScreenCapture::Format::RAW;
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_5.raw");
}

TEST_F(CaptureNamingTest, GapInTheNumbersNeverOverwritesAnOlderPicture) {
  // Two pictures, 0 and 3: the count says 2, so 2 is next, then 3 is passed over.
  std::filesystem::create_directories(folder());
  touch(CaptureNaming::fileName(folder(), 8, 4, 0, "ppm"));
  touch(CaptureNaming::fileName(folder(), 8, 4, 3, "ppm"));
  ScreenCapture& t = makeTool(folder());
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_2.ppm");
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_4.ppm");
  // Passing over 3 moves the counter itself, so after 4 comes 5 and the skipped place is not
  // visited again.
  EXPECT_EQ(t.uniqueFilename(8, 4), folder() + "/screen_8x4_5.ppm");
}

TEST_F(CaptureNamingTest, EmptyFolderFieldMeansTheDataDirectoryScreenshots) {
  // The data directory is shared by the whole process, so the old one is kept and put back right
  // after the call, before the checks.
  const std::string previous = Device::dataDirectory();
  Device::setDataDirectory((root / "data").string());
  ScreenCapture& t = makeTool("");
  const std::string name = t.uniqueFilename(8, 4);
  Device::setDataDirectory(previous);
  // The call fills the empty field in, so later captures find the folder already chosen.
  EXPECT_EQ(t.folder, (root / "data").string() + "/screenshots");
  EXPECT_EQ(name, t.folder + "/screen_8x4_0.ppm");
  EXPECT_TRUE(std::filesystem::is_directory(t.folder));
}

// The counter belongs to the caller, and -1 means the folder has not been counted yet. One file
// makes the first name 1, the next is 2, and the counter is left at 3, the number after the last
// one given.
TEST_F(CaptureNamingTest, SharedNextNameCountsOnceAndAdvances) {
  std::filesystem::create_directories(folder());
  touch(CaptureNaming::fileName(folder(), 800, 480, 0, "png"));
  int counter = -1;
  EXPECT_EQ(CaptureNaming::nextName(folder(), 800, 480, "png", counter), folder() + "/screen_800x480_1.png");
  touch(CaptureNaming::fileName(folder(), 800, 480, 5, "png"));
  EXPECT_EQ(CaptureNaming::nextName(folder(), 800, 480, "png", counter), folder() + "/screen_800x480_2.png");
  EXPECT_EQ(counter, 3);
  // A new folder is created on the first call.
  int other = -1;
  const std::string fresh = (root / "fresh").string();
  // A separate counter starts its own count, here from 0 because the folder did not exist.
  EXPECT_EQ(CaptureNaming::nextName(fresh, 2, 2, "png", other), fresh + "/screen_2x2_0.png");
  EXPECT_TRUE(std::filesystem::is_directory(fresh));
}

}  // namespace

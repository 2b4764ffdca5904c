// The marker of a start that did not get through, and a window fitted to the display and kept on it.
#include "app/safe_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/window/window_fit.h"

TEST(SafeStart, OnlyAStartThatNeverGotThroughIsNoticedByTheNext) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "safe_start";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  EXPECT_FALSE(SafeStart::begin(folder.string())) << "a first start";
  EXPECT_TRUE(std::filesystem::exists(folder / SafeStart::MARKER_NAME));
  EXPECT_TRUE(SafeStart::begin(folder.string())) << "the start before never got through";
  SafeStart::succeeded();
  EXPECT_FALSE(std::filesystem::exists(folder / SafeStart::MARKER_NAME));
  SafeStart::succeeded();  // every later frame says so again: harmless
  EXPECT_FALSE(SafeStart::begin(folder.string())) << "the start before got through";
  SafeStart::succeeded();
  std::filesystem::remove_all(folder);
}

TEST(WindowFit, AWindowLargerThanTheUsableDisplayIsCutDownToIt) {
  struct Case {
    PixelSize wanted, usable, expected;
  };
  const Case cases[] = {
      {{1920, 1080}, {1366, 728}, {1366, 728}},
      {{800, 480}, {1366, 728}, {800, 480}},
      {{1280, 1024}, {1920, 1000}, {1280, 1000}},
      {{1920, 1080}, {0, 0}, {1920, 1080}},  // display size unknown
  };
  for (const Case& c : cases) {
    PixelSize got = fitWindowToDisplay(c.wanted, c.usable);
    EXPECT_EQ(got, c.expected) << c.wanted.width << "x" << c.wanted.height;
  }
}

TEST(WindowFit, AWindowThatGrowsPastTheDisplaysEdgeIsSlidBackOntoIt) {
  struct Case {
    PixelPoint position;
    PixelSize size;
    PixelRect usable;
    PixelPoint expected;
  };
  const Case cases[] = {
      {{240, 160}, {1280, 720}, {0, 0, 1280, 800}, {0, 80}},       // 800x480 at the centre, made 1280x720
      {{240, 160}, {800, 480}, {0, 0, 1280, 800}, {240, 160}},     // fits where it is: left alone
      {{-50, -20}, {800, 480}, {0, 0, 1280, 800}, {0, 0}},         // off the top left
      {{1500, 100}, {800, 480}, {1280, 0, 1920, 1080}, {1500, 100}},  // on a second display
      {{3000, 900}, {800, 480}, {1280, 0, 1920, 1080}, {2400, 600}},
      {{240, 160}, {1920, 1080}, {0, 0, 1280, 800}, {0, 0}},       // larger than the display
      {{240, 160}, {1280, 720}, {0, 0, 0, 0}, {240, 160}},         // display unknown
  };
  for (const Case& c : cases) {
    const PixelPoint got = keepWindowOnDisplay(c.position, c.size, c.usable);
    EXPECT_EQ(got, c.expected) << c.position.x << "," << c.position.y << " " << c.size.width << "x" << c.size.height;
  }
}

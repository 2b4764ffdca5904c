// The desktop icon: a picture in every theme size, with see-through corners.
#include "app/game_icon.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(GameIcon, EverySizeIsAPictureOnARoundedTile) {
  int count = 0;
  const int* sizes = GameIcon::sizes(count);
  // The count comes back through the argument; this check guards the indexing of the first and
  // last size.
  ASSERT_GE(count, 2);
  EXPECT_EQ(sizes[0], 16);
  EXPECT_EQ(sizes[count - 1], 512);
  for (int i = 0; i < count; ++i) {
    const int n = sizes[i];
    art::Image icon = GameIcon::draw(n);
    // The pixel checks below make sense only for an n by n picture, so a wrong size ends the test.
    ASSERT_EQ(icon.size(), (art::ImageSize{n, n}));
    EXPECT_FALSE(art::isUniform(icon)) << n;
    EXPECT_EQ(icon.at(0, 0).a, 0) << n << ": the corner is outside the rounded tile";
    EXPECT_EQ(icon.at(n / 2, n / 2).a, 255) << n;
  }
}

TEST(GameIcon, WritesTheHicolorFolders) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "game_icon_theme";
  std::filesystem::remove_all(root);
  std::string error;
  ASSERT_TRUE(GameIcon::writeThemeFolders(root.string(), error)) << error;
  // The size limit tells a real picture from an empty or stub file.
  EXPECT_GT(std::filesystem::file_size(root / "512x512/apps/circuitsix.png"), 1000u);
  EXPECT_TRUE(std::filesystem::exists(root / "16x16/apps/circuitsix.png"));
  std::filesystem::remove_all(root);

  // A file where the folder should be: a message, not a crash.
  std::filesystem::create_directories(root.parent_path());
  { std::ofstream blocker(root); }
  // The braces above have closed the stream, and root is now a plain file, so no size folder can
  // be made beneath it. The call must return false and fill in the error.
  EXPECT_FALSE(GameIcon::writeThemeFolders(root.string(), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  std::filesystem::remove(root);
}

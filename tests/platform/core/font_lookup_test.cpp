// Fonts are found by file name in the desktop's font folders, the player's own first.
#include "platform/core/font_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

TEST(FontLookup, FindsAFaceInThePlayersFontFoldersAndNothingForAnUnknownName) {
  const std::filesystem::path home = std::filesystem::path(testing::TempDir()) / "font_lookup_home";
  std::filesystem::create_directories(home / ".local/share/fonts/by/vendor");
  std::ofstream(home / ".local/share/fonts/by/vendor/CircuitSixTest.ttf") << "not really a font";
  const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");

  EXPECT_EQ(FontLookup::find("CircuitSixTest.ttf"), (home / ".local/share/fonts/by/vendor/CircuitSixTest.ttf").string());
  EXPECT_EQ(FontLookup::find("NoSuchFace-Regular.ttf"), "");
  EXPECT_EQ(FontLookup::searchFolders().front(), (home / ".local/share/fonts").string());

  setenv("HOME", oldHome.c_str(), 1);
  std::filesystem::remove_all(home);
}

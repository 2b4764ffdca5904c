// Fonts are found by file name in the desktop's font folders, the player's own first.
#include "platform/core/font_lookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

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

TEST(FontLookup, SearchesEachFolderOnce) {
  // Unset, XDG_DATA_DIRS means /usr/local/share and /usr/share, and the game always adds the
  // system folder: a missing face must not walk a folder twice, nor name it twice.
  const char* old = getenv("XDG_DATA_DIRS");
  const std::string saved = old ? old : "";
  for (const char* dataDirs : {"", "/usr/share", "/opt/share:/usr/share:/opt/share"}) {
    SCOPED_TRACE(dataDirs);
    if (*dataDirs) setenv("XDG_DATA_DIRS", dataDirs, 1);
    else unsetenv("XDG_DATA_DIRS");
    const std::vector<std::string> folders = FontLookup::searchFolders();
    const std::set<std::string> distinct(folders.begin(), folders.end());
    EXPECT_EQ(distinct.size(), folders.size());
    EXPECT_EQ(distinct.count("/usr/share/fonts"), 1u);
  }
  if (old) setenv("XDG_DATA_DIRS", saved.c_str(), 1);
  else unsetenv("XDG_DATA_DIRS");
}

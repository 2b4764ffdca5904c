// The four folders by the XDG rules, and --data-dir putting them all in one place.
#include "platform/device/game_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {
// Stands in for the process environment, so the cases neither depend on the real one nor change
// it. A missing name gives a null pointer, as getenv does, while an empty value stays an empty
// string. The pointers lead into the map, which outlives the call.
GameFolders foldersFor(const std::map<std::string, std::string>& variables) {
  return GamePaths::fromEnvironment([&](const char* name) -> const char* {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
}
}  // namespace

TEST(GamePaths, FollowTheXdgRules) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> variables;
    GameFolders expected;
  };
  // An XDG variable names a base folder and the game's name is added to it, so "/d" gives
  // "/d/circuitsix". The game's own variable is taken as it stands, with nothing added. In the
  // third row, values that are set but unusable lead to the same folders as having only HOME.
  const Case cases[] = {
      {"only HOME",
       {{"HOME", "/home/ann"}},
       {"/home/ann/.local/share/circuitsix", "/home/ann/.config/circuitsix", "/home/ann/.local/state/circuitsix",
        "/home/ann/.cache/circuitsix"}},
      {"every XDG variable",
       {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"},
        {"XDG_CACHE_HOME", "/k"}},
       {"/d/circuitsix", "/c/circuitsix", "/s/circuitsix", "/k/circuitsix"}},
      {"relative and empty XDG values are ignored",
       {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "conf"}, {"XDG_STATE_HOME", ""}, {"XDG_CACHE_HOME", "./c"}},
       {"/home/ann/.local/share/circuitsix", "/home/ann/.config/circuitsix", "/home/ann/.local/state/circuitsix",
        "/home/ann/.cache/circuitsix"}},
      {"the game's own variable moves the saves only",
       {{"HOME", "/home/ann"}, {"CIRCUITSIX_DATA_DIR", "/saves"}},
       {"/saves", "/home/ann/.config/circuitsix", "/home/ann/.local/state/circuitsix", "/home/ann/.cache/circuitsix"}},
  };
  for (const Case& c : cases) {
    GameFolders got = foldersFor(c.variables);
    EXPECT_EQ(got.data, c.expected.data) << c.what;
    EXPECT_EQ(got.config, c.expected.config) << c.what;
    EXPECT_EQ(got.state, c.expected.state) << c.what;
    EXPECT_EQ(got.cache, c.expected.cache) << c.what;
  }
}

TEST(GamePaths, AFolderIsMadeWhenFirstAskedFor) {
  const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "game_paths_made";
  // Leftovers of an earlier run would make the check that nothing exists yet fail.
  std::filesystem::remove_all(root);
  // The order is data, config, state, cache.
  GamePaths::use({(root / "d").string(), (root / "c").string(), (root / "s").string(), (root / "k").string()});
  EXPECT_FALSE(std::filesystem::exists(root)) << "choosing the folders writes nothing";
  // Asking for one folder also makes its missing parent, but not its siblings: c appears and s
  // does not.
  EXPECT_EQ(GamePaths::configDirectory(), (root / "c").string());
  EXPECT_TRUE(std::filesystem::is_directory(root / "c"));
  EXPECT_FALSE(std::filesystem::exists(root / "s"));

  // All four roles share one folder here, so asking for the state folder creates the one that data
  // and cache name too.
  GamePaths::use(GamePaths::allIn((root / "one").string()));
  EXPECT_EQ(GamePaths::stateDirectory(), (root / "one").string());
  EXPECT_EQ(GamePaths::cacheDirectory(), GamePaths::dataDirectory());
  EXPECT_TRUE(std::filesystem::is_directory(root / "one"));
  std::filesystem::remove_all(root);
}

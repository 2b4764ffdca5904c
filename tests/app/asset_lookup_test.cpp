// Where the game finds its maps and cars, in the order the README gives.
#include "app/asset_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
// Every test gets its own tree under root, with four complete asset folders and three empty ones
// (prefix/bin, build/src/app, elsewhere) that stand for where the game binary lies. Tests break
// one folder or pass a path that lacks assets.
class AssetLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: ctest runs the tests of this file side by side.
    root = fs::path(testing::TempDir()) /
           (std::string("asset_lookup_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted earlier run may have left its tree behind, and a test that deletes cars.json or
    // maps/ needs them whole at the start.
    fs::remove_all(root);
    for (const char* folder : {"flag", "env", "prefix/share/circuitsix", "source/assets"}) makeAssets(root / folder);
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "build/src/app");
    fs::create_directories(root / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root); }
  // Makes the least that counts as an asset folder: a maps/ directory and a readable cars.json.
  static void makeAssets(const fs::path& folder) {
    fs::create_directories(folder / "maps");
    std::ofstream(folder / "cars.json") << "[]";
  }
  // The results are compared as strings, so each path is normalised to one spelling.
  std::string at(const char* relative) const { return (root / relative).lexically_normal().string(); }
  fs::path root;
};
}  // namespace

TEST_F(AssetLookupTest, TakesTheFirstPlaceInOrder) {
  struct Case {
    const char* what;
    AssetPlaces places;
    const char* expected;  // relative to root; empty: none
  };
  // The places are, in order, flag, environment, the binary's folder, build tree and source tree.
  // For prefix/bin the match is its sibling prefix/share/circuitsix.
  const Case cases[] = {
      {"the flag first", {at("flag"), at("env"), at("prefix/bin"), "", ""}, "flag"},
      {"then the environment", {"", at("env"), at("prefix/bin"), "", ""}, "env"},
      {"then beside the game", {"", "", at("prefix/bin"), at("build"), at("source/assets")}, "prefix/share/circuitsix"},
      {"the source tree for a binary in its build tree",
       {"", "", at("build/src/app"), at("build"), at("source/assets")},
       "source/assets"},
      {"never the source tree for a binary moved away", {"", "", at("elsewhere"), at("build"), at("source/assets")}, ""},
      {"a broken flag does not fall back", {at("nowhere"), at("env"), at("prefix/bin"), "", ""}, ""},
      {"a broken environment does not fall back", {"", at("prefix"), at("prefix/bin"), "", ""}, ""},
  };
  for (const Case& c : cases) {
    AssetLookup found = findAssets(c.places);
    // An empty expectation is kept as "" because at("") would give root itself.
    EXPECT_EQ(found.folder, *c.expected ? at(c.expected) : "") << c.what;
  }
}

TEST_F(AssetLookupTest, TheMessageNamesEveryPlaceAndWhatWasMissing) {
  // With only cars.json gone the folder still has maps/, so the message must name the file.
  fs::remove(root / "prefix/share/circuitsix/cars.json");
  AssetLookup none = findAssets({"", "", at("prefix/bin"), at("build"), at("source/assets")});
  ASSERT_TRUE(none.folder.empty());
  const std::string message = assetsNotFoundMessage(none);
  EXPECT_NE(message.find(at("prefix/share/circuitsix") + " (beside the game): no readable cars.json"), std::string::npos)
      << message;
  EXPECT_NE(message.find("--assets-dir"), std::string::npos);

  fs::remove_all(root / "flag/maps");
  none = findAssets({at("flag"), "", "", "", ""});
  EXPECT_NE(assetsNotFoundMessage(none).find("no readable maps/ folder"), std::string::npos);
}

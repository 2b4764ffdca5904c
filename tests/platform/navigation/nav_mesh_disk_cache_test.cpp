// The navigation mesh kept on disk between runs: read back when it matches its input, built
// again (with a log line) when the file is damaged, foreign or from other input.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "navigation_fixture.h"

namespace {

constexpr float kRing = 150.0f;
constexpr float kWidth = 24.0f;

class NavMeshDiskCacheTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    // The folder carries the test's name, so tests of this fixture running side by side do not
    // share files.
    folder_ = std::filesystem::temp_directory_path() /
              ("circuitsix-navcache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removes what an interrupted earlier run may have left, since onlyFile() counts the files.
    std::filesystem::remove_all(folder_);
    NavigationWorld::clearCache();
    NavigationWorld::setCacheDirectory(folder_.string());
  }
  void TearDown() override {
    // Undoes SetUp in reverse order, with the base fixture's own cleanup last.
    NavigationWorld::setCacheDirectory("");
    NavigationWorld::clearCache();
    std::filesystem::remove_all(folder_);
    NavigationTest::TearDown();
  }
  // A later run: a fresh scene and nothing in the process's memory.
  void nextRun() {
    // Without this the mesh could come from memory and the file would not be read. The cache
    // directory stays set, as it would between real runs.
    NavigationWorld::clearCache();
    Engine::instance().loadSceneNow("NextRun", nullptr);
    // logged() should find only lines written after this point, not those of the first build.
    log.clear();
  }
  // Meant for use after a single build. Any other number of files fails the test, and an empty
  // path is returned if there is none.
  std::filesystem::path onlyFile() const {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(folder_)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::filesystem::path() : files.front();
  }
  std::vector<char> read(const std::filesystem::path& p) const {
    // Binary mode keeps the bytes as they are; the damage cases compare and cut them exactly.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::filesystem::path& p, const std::vector<char>& bytes) const {
    // Truncating makes the new content replace the old one entirely, so the "empty" case leaves a
    // file of length zero.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::path folder_;
};

TEST_F(NavMeshDiskCacheTest, ALaterRunReadsTheMeshBackAndItRoutesTheSame) {
  const NavMeshBuildInput road = ringRoad(kRing, kWidth, 96);
  ASSERT_TRUE(nav().build(road));
  // The first build has to be a real one, or there would be nothing independent to compare the
  // loaded mesh with.
  EXPECT_FALSE(nav().lastBuildWasLoaded());
  const float built = nav().pathLength(onRing(kRing, 0), onRing(kRing, 170));
  ASSERT_GT(built, 0);

  nextRun();
  ASSERT_TRUE(nav().build(road));
  EXPECT_TRUE(nav().lastBuildWasLoaded());
  EXPECT_TRUE(logged("navigation mesh read from the cache"));
  EXPECT_FALSE(logged("building it again"));
  EXPECT_FLOAT_EQ(nav().pathLength(onRing(kRing, 0), onRing(kRing, 170)), built);
  EXPECT_TRUE(agent("Enemy_1", onRing(kRing, 0), 30).setDestination(onRing(kRing, 90)));
}

TEST_F(NavMeshDiskCacheTest, OtherInputNeverTakesAnotherInputsFile) {
  const NavMeshBuildInput road = ringRoad(kRing, kWidth, 96);
  ASSERT_TRUE(nav().build(road));
  const std::filesystem::path roadFile = onlyFile();
  nextRun();
  ASSERT_TRUE(nav().build(ringRoad(kRing, kWidth + 8, 96)));
  EXPECT_FALSE(nav().lastBuildWasLoaded());
  // The first road's file is still in the folder, so the new file is the one with another name.
  std::filesystem::path widerFile;
  for (auto& e : std::filesystem::directory_iterator(folder_))
    if (e.path() != roadFile) widerFile = e.path();
  ASSERT_FALSE(widerFile.empty());

  // The wider road's file under the first road's name is refused for its input hash.
  write(roadFile, read(widerFile));
  nextRun();
  ASSERT_TRUE(nav().build(road));
  EXPECT_FALSE(nav().lastBuildWasLoaded());
  EXPECT_TRUE(logged("made from other input"));
}

TEST_F(NavMeshDiskCacheTest, ADamagedFileIsBuiltAgainAndReplaced) {
  const NavMeshBuildInput road = ringRoad(kRing, kWidth, 96);
  ASSERT_TRUE(nav().build(road));
  const std::filesystem::path file = onlyFile();
  const std::vector<char> good = read(file);
  // Guards the cuts below, which take 28 bytes and a third of the file.
  ASSERT_GT(good.size(), 64u);

  struct Damage {
    const char* what;
    std::vector<char> bytes;
  };
  std::vector<char> flipped = good;
  // Flips one bit in the middle while the length and the beginning stay intact, so only a check of
  // the content can notice it.
  flipped[flipped.size() / 2] ^= 0x20;
  std::vector<char> foreign = good;
  foreign[0] = 'X';
  const Damage damages[] = {
      {"empty", {}},
      {"cut short", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 3))},
      {"one byte changed", flipped},
      {"not ours", foreign},
      {"header only", std::vector<char>(good.begin(), good.begin() + 28)},
  };
  for (const Damage& d : damages) {
    write(file, d.bytes);
    nextRun();
    ASSERT_TRUE(nav().build(road)) << d.what;
    EXPECT_FALSE(nav().lastBuildWasLoaded()) << d.what;
    EXPECT_TRUE(logged("building it again")) << d.what;
    // The rebuilt file must equal the first one byte for byte, so both building and writing have
    // to give the same result each time. It also shows that the damaged file was replaced.
    EXPECT_EQ(read(file), good) << d.what;
    EXPECT_GT(nav().pathLength(onRing(kRing, 0), onRing(kRing, 170)), 0) << d.what;
  }
}

TEST_F(NavMeshDiskCacheTest, AnUnwritableFolderOnlyCostsTheSaving) {
  // A plain file stands where a parent folder is needed, so the cache folder cannot be created,
  // whatever the user's rights.
  const std::filesystem::path blocker = folder_.string() + "-file";
  write(blocker, {'x'});
  NavigationWorld::setCacheDirectory((blocker / "inside").string());
  // The build itself succeeds; failing to save is only logged.
  EXPECT_TRUE(nav().build(ringRoad(kRing, kWidth, 96)));
  EXPECT_TRUE(logged("cannot write"));
  // The blocker lies beside folder_, not in it, so TearDown would leave it behind.
  std::filesystem::remove(blocker);
}

}  // namespace

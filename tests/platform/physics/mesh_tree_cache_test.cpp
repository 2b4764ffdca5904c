// The trees of triangle mesh colliders kept on disk between runs: a later run reads the tree
// back and its rays hit exactly where the built tree's did; a damaged or foreign file is
// refused with a log line, the tree built again and the file replaced.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "physics_fixture.h"
#include "platform/core/log.h"
#include "platform/physics/detail/bvh_cache.h"

namespace {

// Each test gets its own cache folder, an emptied in-process cache and a listener that gathers log
// lines in log_. A test builds the hills with hillHits(), calls nextRun() to forget them, then
// calls hillHits() again. The hits, the log and the bytes of the file tell whether the tree was
// read back or built anew.
class MeshTreeCacheTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    // The running test's name is part of the path, so two tests of this class never share a
    // folder. remove_all then drops whatever an aborted run may have left there.
    folder_ = std::filesystem::temp_directory_path() /
              ("circuitsix-treecache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    BvhCache::clear();
    Physics::setCacheDirectory(folder_.string());
    // The listener is handed a view, so the text is copied into a string before it is kept.
    listener_ = Debug::addListener([this](std::string_view line) { log_.emplace_back(line); });
    Debug::setEcho(false);
  }
  void TearDown() override {
    // The listener captures this, so it must be gone before the fixture is destroyed.
    Debug::removeListener(listener_);
    Debug::setEcho(true);
    Physics::setCacheDirectory("");
    BvhCache::clear();
    std::filesystem::remove_all(folder_);
    PhysicsTest::TearDown();
  }
  // Finds part anywhere in a line gathered since SetUp() or the last nextRun().
  bool logged(const std::string& part) const {
    for (const auto& l : log_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // A later run: a fresh scene and nothing in the process's memory.
  void nextRun() {
    BvhCache::clear();
    Engine::instance().loadSceneNow("NextRun", nullptr);
    // Cleared last, so lines written during the scene change do not count towards the later run.
    log_.clear();
  }
  // Rolling hills of 40 × 40 quads, and the hits of a grid of rays cast down on them.
  std::vector<RaycastHit> hillHits() {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;
    constexpr int kCells = 40;
    for (int i = 0; i <= kCells; ++i)
      for (int k = 0; k <= kCells; ++k)
        vertices.push_back({i * 5.0f, 3 * std::sin(i * 0.7f) * std::cos(k * 0.4f), k * 5.0f});
    for (int i = 0; i < kCells; ++i)
      for (int k = 0; k < kCells; ++k) {
        // Vertices lie in rows of 41, so adding 41 steps to the next i. For i = 1, k = 2 the
        // corners are a = 43, b = 44, c = 85 and d = 84, split along the diagonal a-c.
        const auto a = static_cast<std::uint32_t>(i * (kCells + 1) + k), b = a + 1, c = a + kCells + 2, d = a + kCells + 1;
        indices.insert(indices.end(), {a, b, c, a, c, d});
      }
    scene().createObject("Hills").addComponent<MeshCollider>(vertices, indices);
    std::vector<RaycastHit> hits;
    // Steps of 7.9 and 6.1 do not match the 5-unit cells, so the rays land on differing spots of
    // the quads. The hills stay within 3 of y = 0, so a ray from y = 20 with a reach of 40 crosses
    // them.
    for (float x = 1.3f; x < 200; x += 7.9f)
      for (float z = 0.7f; z < 200; z += 6.1f) {
        RaycastHit hit;
        EXPECT_TRUE(Physics::raycast({x, 20, z}, Vector3::down(), 40, hit)) << x << ", " << z;
        hits.push_back(hit);
      }
    return hits;
  }
  // Compares without tolerance, since a tree read back has to give the very same floats. A failed
  // size check leaves this helper but not the calling test, and keeps the loop from indexing past
  // the shorter list.
  static void expectSameHits(const std::vector<RaycastHit>& a, const std::vector<RaycastHit>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].point, b[i].point) << what << " ray " << i;
      EXPECT_EQ(a[i].normal, b[i].normal) << what << " ray " << i;
    }
  }
  // ASSERT works only in functions returning void, so a wrong count is recorded with EXPECT and an
  // empty folder gives an empty path instead of calling front() on an empty vector.
  std::filesystem::path onlyFile() const {
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(folder_)) files.push_back(e.path());
    EXPECT_EQ(files.size(), 1u);
    return files.empty() ? std::filesystem::path() : files.front();
  }
  static std::vector<char> read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const std::filesystem::path& p, const std::vector<char>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path folder_;
  std::vector<std::string> log_;
  int listener_ = 0;
};

TEST_F(MeshTreeCacheTest, ALaterRunReadsTheTreeBackAndRaysHitTheSame) {
  const std::vector<RaycastHit> built = hillHits();
  EXPECT_FALSE(logged("read from the cache"));
  const std::vector<char> file = read(onlyFile());
  nextRun();
  expectSameHits(built, hillHits(), "read back");
  EXPECT_TRUE(logged("collision tree read from the cache"));
  EXPECT_FALSE(logged("refused"));
  // Reading the tree back leaves the file byte for byte as the first run wrote it.
  EXPECT_EQ(read(onlyFile()), file);
}

TEST_F(MeshTreeCacheTest, ADamagedFileIsRefusedBuiltAgainAndReplaced) {
  const std::vector<RaycastHit> built = hillHits();
  const std::filesystem::path file = onlyFile();
  const std::vector<char> good = read(file);
  // With more than 256 bytes, both the middle and the first third of the file end well past its
  // 32-byte header, so the cases below damage the tree and not the header.
  ASSERT_GT(good.size(), 256u);

  std::vector<char> flipped = good;
  flipped[flipped.size() / 2] ^= 0x20;
  std::vector<char> foreign = good;
  foreign[0] = 'X';
  // Garbage links under a checksum that matches them: the tree's own numbers are checked too.
  std::vector<char> badLinks = good;
  // This puts the checksum at bytes 20 to 27 and the tree from byte 32 on. The 28 bytes of the
  // "header only" case therefore end right after the checksum, before the tree begins.
  constexpr size_t kChecksumAt = 8 + 4 + 8, kTreeAt = kChecksumAt + 8 + 4;
  std::fill(badLinks.begin() + static_cast<long>(good.size() / 2), badLinks.end(), '\xff');
  const std::uint64_t checksum = BvhCache::checksum(badLinks.data() + kTreeAt, badLinks.size() - kTreeAt);
  std::memcpy(badLinks.data() + kChecksumAt, &checksum, sizeof checksum);
  const struct {
    const char* what;
    std::vector<char> bytes;
    const char* reason;
  } damages[] = {
      {"empty", {}, "not a tree file"},
      {"header only", std::vector<char>(good.begin(), good.begin() + 28), "cut short"},
      {"cut short", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 3)), "wrong size"},
      {"one byte changed", flipped, "checksum"},
      {"not ours", foreign, "not a tree file"},
      {"broken links", badLinks, "broken tree"},
  };
  for (const auto& d : damages) {
    write(file, d.bytes);
    nextRun();
    expectSameHits(built, hillHits(), d.what);
    EXPECT_TRUE(logged(std::string("refused (") + d.reason + ")")) << d.what;
    // Building the same hills gives the same bytes, so the replaced file must equal the first one.
    EXPECT_EQ(read(file), good) << d.what;
  }
}

TEST_F(MeshTreeCacheTest, AnUnwritableFolderOnlyCostsTheSaving) {
  // An ordinary file stands where a folder is needed, so nothing can be created beneath it. It
  // lies beside folder_, not inside it, so TearDown() does not remove it and the test has to.
  const std::filesystem::path blocker = folder_.string() + "-file";
  write(blocker, {'x'});
  Physics::setCacheDirectory((blocker / "inside").string());
  const std::vector<RaycastHit> hits = hillHits();
  EXPECT_FALSE(hits.empty());
  EXPECT_TRUE(logged("cannot write"));
  std::filesystem::remove(blocker);
}

}  // namespace

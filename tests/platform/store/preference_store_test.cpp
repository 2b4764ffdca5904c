// The preference store against a real file: pending versus saved, processes that die, processes
// that write at once, and files that are damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"
#include "platform/store/preference_store.h"

namespace {
namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "circuitsix-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    Debug::removeListener(listener);
    fs::remove_all(dir);
  }
  fs::path file() const { return dir / PreferenceStore::FILE_NAME; }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  std::string fileBytes() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void writeFile(const std::string& bytes) const {
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  // Runs body in a child process that leaves through _exit (no destructors, no save on exit).
  static pid_t spawn(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
  }
  static int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir;
  int listener = 0;
  std::vector<std::string> logLines;
};

TEST_F(PreferenceStoreTest, SetsArePendingUntilSaveAndReadsSeeThem) {
  PreferenceStore writer = PreferenceStore::open(dir);
  ASSERT_TRUE(writer.isPersistent());
  writer.setString("name", "Tokyo");
  writer.setInt("laps", 3);
  EXPECT_EQ(writer.getString("name"), "Tokyo");
  EXPECT_EQ(writer.getInt("laps", -1), 3);
  EXPECT_EQ(writer.pendingCount(), 2u);

  PreferenceStore reader = PreferenceStore::open(dir);
  EXPECT_EQ(reader.getString("name"), "");
  EXPECT_EQ(reader.getInt("laps", -1), -1);

  ASSERT_TRUE(writer.save());
  EXPECT_EQ(writer.pendingCount(), 0u);
  EXPECT_EQ(reader.getString("name"), "Tokyo");
  EXPECT_EQ(reader.getInt("laps", -1), 3);
}

TEST_F(PreferenceStoreTest, ReopenedStoreReadsEverySavedValueByType) {
  const std::string withNul("a\0b", 3);
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setString("text", "first");
    store.setString("text", "second");  // replaces
    store.setString("empty", "");
    store.setString("nul", withNul);
    store.setInt("min", INT_MIN);
    store.setInt("max", INT_MAX);
    store.setInt("zero", 0);
    ASSERT_TRUE(store.save());
  }
  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_EQ(store.getString("text"), "second");
  EXPECT_EQ(store.getString("nul"), withNul);
  EXPECT_EQ(store.getInt("min", 1), INT_MIN);
  EXPECT_EQ(store.getInt("max", 1), INT_MAX);
  EXPECT_EQ(store.getInt("zero", 1), 0);
  EXPECT_EQ(store.getString("missing"), "");
  EXPECT_EQ(store.getInt("missing", 42), 42);
  // The types do not mix: a text entry read as a number gives the default, and the reverse.
  EXPECT_EQ(store.getInt("text", 42), 42);
  EXPECT_EQ(store.getString("max"), "");
  EXPECT_TRUE(logged("'text' holds text"));
}

TEST_F(PreferenceStoreTest, FileHoldsIntegersAsIntegersAndTextAsText) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("isFirstTime", 0);
    store.setString("key", "value");
    ASSERT_TRUE(store.save());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1, &statement, nullptr), SQLITE_OK);
  std::vector<std::string> rows;
  while (sqlite3_step(statement) == SQLITE_ROW)
    rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + ":" +
                   reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(rows, (std::vector<std::string>{"isFirstTime:integer", "key:text"}));
}

TEST_F(PreferenceStoreTest, ProcessKilledBeforeSaveLosesOnlyItsPendingValues) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 100);
    ASSERT_TRUE(store.save());
  }
  pid_t noSave = spawn([this] {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 999);
    store.setInt("star", 3);
    return store.getInt("cash", 0) == 999 ? 0 : 1;
  });
  ASSERT_EQ(exitCode(noSave), 0);
  {
    PreferenceStore store = PreferenceStore::open(dir);
    EXPECT_EQ(store.getInt("cash", 0), 100);
    EXPECT_EQ(store.getInt("star", -1), -1);
  }
  pid_t saveThenMore = spawn([this] {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 250);
    if (!store.save()) return 1;
    store.setInt("cash", 7);
    store.setInt("star", 2);
    return 0;
  });
  ASSERT_EQ(exitCode(saveThenMore), 0);
  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_EQ(store.getInt("cash", 0), 250);
  EXPECT_EQ(store.getInt("star", -1), -1);
}

TEST_F(PreferenceStoreTest, ProcessKilledDuringSavesLeavesOneWholeSave) {
  constexpr int KEYS = 40;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t saver = spawn([this, &ready] {
    PreferenceStore store = PreferenceStore::open(dir);
    for (int round = 1;; ++round) {
      for (int k = 0; k < KEYS; ++k) store.setString("key" + std::to_string(k), "round " + std::to_string(round));
      if (!store.save()) return 1;
      if (round == 1 && write(ready[1], "x", 1) != 1) return 1;
    }
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(saver, SIGKILL);
  int status = 0;
  waitpid(saver, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_TRUE(WIFSIGNALED(status));

  PreferenceStore store = PreferenceStore::open(dir);
  ASSERT_TRUE(store.isPersistent()) << "the file was damaged by the kill";
  std::string first = store.getString("key0");
  EXPECT_NE(first, "");
  for (int k = 1; k < KEYS; ++k) EXPECT_EQ(store.getString("key" + std::to_string(k)), first) << "torn save at key" << k;
}

TEST_F(PreferenceStoreTest, ConcurrentProcessesKeepEverySavedValue) {
  constexpr int PROCESSES = 4;
  constexpr int SAVES = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < PROCESSES; ++p) {
    children.push_back(spawn([this, p] {
      PreferenceStore store = PreferenceStore::open(dir);
      if (!store.isPersistent()) return 2;
      for (int i = 0; i < SAVES; ++i) {
        store.setInt("p" + std::to_string(p) + "_" + std::to_string(i), i);
        store.setInt("last", p);
        if (!store.save()) return 1;
      }
      return 0;
    }));
  }
  for (pid_t child : children) EXPECT_EQ(exitCode(child), 0);
  PreferenceStore store = PreferenceStore::open(dir);
  ASSERT_TRUE(store.isPersistent());
  for (int p = 0; p < PROCESSES; ++p)
    for (int i = 0; i < SAVES; ++i) EXPECT_EQ(store.getInt("p" + std::to_string(p) + "_" + std::to_string(i), -1), i);
  int last = store.getInt("last", -1);
  EXPECT_TRUE(last >= 0 && last < PROCESSES);
}

TEST_F(PreferenceStoreTest, GarbageFileRunsInMemoryAndIsNeverTouched) {
  std::string garbage;
  for (int i = 0; i < 300; ++i) garbage += "this is a saved game that went wrong ";
  writeFile(garbage);
  {
    PreferenceStore store = PreferenceStore::open(dir);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(logged("prefs.sqlite")) << "the fallback must be logged with the file";
    store.setInt("cash", 5);
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.getInt("cash", 0), 5);  // the game still runs on the in-memory values
  }
  EXPECT_EQ(fileBytes(), garbage);
}

TEST_F(PreferenceStoreTest, DamagedPageRunsInMemoryAndIsNeverTouched) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    for (int k = 0; k < 300; ++k) store.setString("key" + std::to_string(k), std::string(100, 'v'));
    ASSERT_TRUE(store.save());
  }
  std::string bytes = fileBytes();
  ASSERT_GT(bytes.size(), 3u * 4096u);
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\x5A';
  writeFile(bytes);

  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("left as it is"));
  store.setString("key1", "new");
  EXPECT_TRUE(store.save());
  EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(PreferenceStoreTest, DamageWithManyProblemsIsLoggedAsDamage) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    for (int k = 0; k < 300; ++k) store.setString("key" + std::to_string(k), std::string(100, 'v'));
    ASSERT_TRUE(store.save());
  }
  // Cells wiped on two pages whose headers survive: the check lists many problems.
  std::string bytes = fileBytes();
  for (std::size_t page : {3u, 6u})
    for (std::size_t i = page * 4096 + 100; i < (page + 1) * 4096; ++i) bytes[i] = '\0';
  writeFile(bytes);

  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("damaged: "));
  EXPECT_TRUE(logged(" more)"));
  EXPECT_FALSE(logged("not an error"));
  for (const auto& line : logLines) EXPECT_LT(line.size(), 400u) << "the log gets an excerpt, not every problem";
}

TEST_F(PreferenceStoreTest, PrefsTableOfAnotherShapeRunsInMemory) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("another shape"));
}

TEST_F(PreferenceStoreTest, UnusableDataDirectoryRunsInMemory) {
  fs::path blocked = dir / "not-a-dir";
  std::ofstream(blocked) << "x";
  PreferenceStore store = PreferenceStore::open(blocked / "sub");
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("cannot create the data directory"));
}

TEST_F(PreferenceStoreTest, PlayerPrefsIsInMemoryUntilOpened) {
  PlayerPrefs::close();
  EXPECT_FALSE(PlayerPrefs::instance().isPersistent());
  PlayerPrefs::instance().setInt("early", 1);
  ASSERT_TRUE(PlayerPrefs::open(dir));
  EXPECT_EQ(PlayerPrefs::instance().getInt("early", 0), 0) << "opening starts from the file";
  PlayerPrefs::instance().setInt("cash", 10);
  ASSERT_TRUE(PlayerPrefs::instance().save());
  PlayerPrefs::close();
  EXPECT_FALSE(PlayerPrefs::instance().isPersistent());
  EXPECT_EQ(PlayerPrefs::instance().getInt("cash", 0), 0);
  ASSERT_TRUE(PlayerPrefs::open(dir));
  EXPECT_EQ(PlayerPrefs::instance().getInt("cash", 0), 10);
  PlayerPrefs::close();
}
}  // namespace

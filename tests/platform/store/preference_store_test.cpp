// The preference store against a real file: pending versus saved, processes that die, processes
// that write at once, and files that are damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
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
#include "platform/store/data_directory_lock.h"
#include "platform/store/player_prefs.h"
#include "platform/store/preference_store.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own folder with one store file in it, and collects the log lines. Tests open
// several stores on that file, damage its bytes, or run part of the work in child processes. The
// listener captures this, so TearDown must remove it before the fixture is destroyed.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override { Debug::removeListener(listener); }
  fs::path file() const { return dir / PreferenceStore::FILE_NAME; }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // Reads in binary so that two snapshots can be compared byte for byte. A file that cannot be
  // opened gives an empty string.
  std::string fileBytes() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void writeFile(const std::string& bytes) const {
    std::ofstream(file(), std::ios::binary) << bytes;
  }
  // Runs body in a child process that leaves through _exit (no destructors, no save on exit).
  static pid_t spawn(const std::function<int()>& body) {
    // The child works on a copy of the parent's memory: it sees the fixture and its own log lines,
    // but nothing it records there comes back. Its exit code is the only result, so bodies return
    // a different number for each failed step instead of using EXPECT.
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    return pid;
  }
  static int exitCode(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, so it cannot pass for one that returned 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // SQLite keeps these two files beside a database in write-ahead mode: the log itself and its
  // shared index.
  bool sideFilesLeft() const {
    return fs::exists(file().string() + "-wal") || fs::exists(file().string() + "-shm");
  }
  // The file's save format number.
  int formatVersion() const {
    // Reads through a separate read-only connection, so the check does not go through the store
    // under test. The result stays -1 if the file cannot be opened or queried.
    sqlite3* db = nullptr;
    int version = -1;
    if (sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
          sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
      // Finalizing a null statement does nothing, so this also holds when the prepare failed.
      // Closing the connection below is needed even after a failed open, since SQLite usually
      // hands out a handle then too.
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return version;
  }
  void setFormatVersion(int version) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(version)).c_str(), nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // A child process whose files may not grow past bytes (a disk with that little room); the
  // store must turn SIGXFSZ into a failed write itself.
  static void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard limit stays, which is what lets liftFileSizeLimit()
    // raise the soft one again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  static void liftFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  fs::path dir;
  TempFolder tempFolder{"circuitsix-store"};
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

  // The second store opens while the writer's values are still pending, so it gets defaults. It
  // stays open across the save and must then see the new values without being reopened.
  PreferenceStore reader = PreferenceStore::open(dir);
  EXPECT_EQ(reader.getString("name"), "");
  EXPECT_EQ(reader.getInt("laps", -1), -1);

  ASSERT_TRUE(writer.save());
  EXPECT_EQ(writer.pendingCount(), 0u);
  EXPECT_EQ(reader.getString("name"), "Tokyo");
  EXPECT_EQ(reader.getInt("laps", -1), 3);
}

TEST_F(PreferenceStoreTest, ReopenedStoreReadsEverySavedValueByType) {
  // The length is given because a string built from the literal alone would end at the zero byte.
  const std::string withNul("a\0b", 3);
  {
    // The inner block destroys this store before the next one opens, so the reads below can only
    // be served from the file.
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
  // The default of 1 differs from every stored number here, so an entry that was lost cannot look
  // like one that was read.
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
  // Looks at the table through SQLite itself, since reads through the store would not show how a
  // value is kept. typeof() names the storage class of each value.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key, typeof(value) FROM prefs ORDER BY key", -1, &statement, nullptr), SQLITE_OK);
  std::vector<std::string> rows;
  // SQLite may free a column's text at the next step, so each row is copied into a string such as
  // "key:text".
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
  // The child must see its own 999 before it leaves without saving. The parent then finds 100 for
  // "cash" and no "star" at all.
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
  // Here a save of 250 comes first and is followed by 7, which stays pending. The file must hold
  // 250: neither the older 100 nor the unsaved 7.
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
  // The pipe carries one byte from the child once its first save is complete, so the parent never
  // kills it before there is a save to find.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t saver = spawn([this, &ready] {
    PreferenceStore store = PreferenceStore::open(dir);
    for (int round = 1;; ++round) {
      // Every key gets the same text within a round, so two different texts in the file would
      // prove that a save was only partly written.
      for (int k = 0; k < KEYS; ++k) store.setString("key" + std::to_string(k), "round " + std::to_string(round));
      if (!store.save()) return 1;
      if (round == 1 && write(ready[1], "x", 1) != 1) return 1;
    }
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // Lets the child get on with later rounds, so the kill lands at an arbitrary point of its set
  // and save loop.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  kill(saver, SIGKILL);
  int status = 0;
  waitpid(saver, &status, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // Confirms that the child was still running when killed. A failed save would have ended it with
  // exit code 1 instead.
  ASSERT_TRUE(WIFSIGNALED(status));

  PreferenceStore store = PreferenceStore::open(dir);
  ASSERT_TRUE(store.isPersistent()) << "the file was damaged by the kill";
  // Which round survives depends on timing, so key0 sets the text that the other 39 keys must
  // match.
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
        // Each process writes its own keys, so p2_7 holds 7, and 4 * 25 = 100 of them must
        // survive. A store that wrote back a stale copy of the whole table would lose some.
        store.setInt("p" + std::to_string(p) + "_" + std::to_string(i), i);
        // All processes write this one key, so its final value is whichever saved last: any number
        // from 0 to 3.
        store.setInt("last", p);
        if (!store.save()) return 1;
      }
      return 0;
    }));
  }
  // Every child has to end before the file is checked, or saves still under way would look like
  // lost ones.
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
  // 300 copies of 37 characters make 11,100 bytes, so the file is not merely too short to be a
  // database.
  for (int i = 0; i < 300; ++i) garbage += "this is a saved game that went wrong ";
  writeFile(garbage);
  {
    PreferenceStore store = PreferenceStore::open(dir);
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(logged("prefs.sqlite")) << "the fallback must be logged with the file";
    store.setInt("cash", 5);
    EXPECT_FALSE(store.save()) << "nothing reaches a file, and the player must hear of it";
    EXPECT_EQ(store.lastSaveProblem(), SaveProblem::DAMAGED_FILE);
    EXPECT_EQ(store.getInt("cash", 0), 5);  // the game still runs on the in-memory values
  }
  // Compared after the store is destroyed, so a write made while closing would show as well.
  EXPECT_EQ(fileBytes(), garbage);
}

// A player who cannot keep progress is told on the console at its default level, not only
// in the debug lines of the log.
TEST_F(PreferenceStoreTest, AnUnusableSaveAndAFailedSaveAreWarnings) {
  writeFile("not a saved game");
  const fs::path logFile = dir / "store-log.txt";
  Debug::setLogFile(logFile.string());
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 5);
    EXPECT_FALSE(store.save());
  }
  Debug::setLogFile("");
  std::ifstream in(logFile);
  int warnings = 0;
  // A line counts when it has the warning level and mentions the file or the failed save. One that
  // mentions both still counts once, so two means two separate lines.
  for (std::string line; std::getline(in, line);)
    if (line.find(" warning ") != std::string::npos &&
        (line.find("prefs.sqlite") != std::string::npos || line.find("save failed") != std::string::npos))
      ++warnings;
  EXPECT_EQ(warnings, 2) << "the unusable file and the failed save";
}

TEST_F(PreferenceStoreTest, DamagedPageRunsInMemoryAndIsNeverTouched) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    // 300 values of 100 bytes make at least 30,000 bytes, enough to spread the table over several
    // pages of 4096 bytes.
    for (int k = 0; k < 300; ++k) store.setString("key" + std::to_string(k), std::string(100, 'v'));
    ASSERT_TRUE(store.save());
  }
  std::string bytes = fileBytes();
  ASSERT_GT(bytes.size(), 3u * 4096u);
  // Overwrites bytes 4096 to 8191, the second page. The first page with SQLite's file header stays
  // whole, so the file still looks like a database and the damage has to be found by checking its
  // content.
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = '\x5A';
  writeFile(bytes);

  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("left as it is"));
  store.setString("key1", "new");
  EXPECT_FALSE(store.save());
  EXPECT_EQ(store.getString("key1"), "new");
  // The failed save above must not have repaired or rewritten anything, and opening the damaged
  // file must leave no write-ahead files behind.
  EXPECT_EQ(fileBytes(), bytes);
  EXPECT_FALSE(sideFilesLeft());
}

TEST_F(PreferenceStoreTest, DamageWithManyProblemsIsLoggedAsDamage) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    for (int k = 0; k < 300; ++k) store.setString("key" + std::to_string(k), std::string(100, 'v'));
    ASSERT_TRUE(store.save());
  }
  // Cells wiped on two pages whose headers survive: the check lists many problems.
  std::string bytes = fileBytes();
  // Page 3 is wiped from byte 12,388 to 16,383 and page 6 from 24,676 to 28,671, counting pages
  // from 0. The first 100 bytes of each are kept.
  for (std::size_t page : {3u, 6u})
    for (std::size_t i = page * 4096 + 100; i < (page + 1) * 4096; ++i) bytes[i] = '\0';
  writeFile(bytes);

  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("damaged: "));
  // The problems left out of the excerpt are summed up in an ending of this form.
  EXPECT_TRUE(logged(" more)"));
  // This is SQLite's text for a successful result code. It would appear if the log took the
  // connection's last error instead of the findings of the check.
  EXPECT_FALSE(logged("not an error"));
  for (const auto& line : logLines) EXPECT_LT(line.size(), 400u) << "the log gets an excerpt, not every problem";
}

TEST_F(PreferenceStoreTest, FullDiskStillReadsTheSaveAndRetriesAtTheNextSave) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 1300);
    ASSERT_TRUE(store.save());
  }
  const std::string saved = fileBytes();
  // The existing save has to fit below the child's limit, so that only the new data runs out of
  // room.
  ASSERT_LT(saved.size(), 16u * 1024u);
  // Less room than the shared WAL index needs (32 KiB), and far less than the save needs.
  pid_t child = spawn([this] {
    // The limit belongs to the child process, so the parent can open and check the file afterwards
    // without it. The exit codes from 10 to 16 tell which step failed.
    limitFileSize(16 * 1024);
    if (!PlayerPrefs::open(dir)) return 10;
    PreferenceStore& store = PlayerPrefs::instance();
    if (store.getInt("cash", 0) != 1300) return 11;  // the progress shows
    store.setInt("cash", 1550);
    // 65,536 bytes cannot fit below the limit of 16,384, so this save must fail whatever else the
    // file holds.
    store.setString("big", std::string(64 * 1024, 'x'));
    if (store.save()) return 12;
    if (store.lastSaveProblem() != SaveProblem::DISK_FULL) return 13;
    if (store.getInt("cash", 0) != 1550) return 14;  // pending, not lost
    if (!logged("disk full") || !logged("may not write files past 16384 bytes")) return 15;
    liftFileSizeLimit();  // room again before the next save point
    // Nothing is set again before this call, so it succeeds with the right content only if the
    // failed save kept both values pending. The recorded problem must clear as well.
    if (!store.save() || store.lastSaveProblem() != SaveProblem::NONE) return 16;
    // The child leaves through _exit, which runs no destructors, so the store is closed by hand.
    PlayerPrefs::close();
    return 0;
  });
  ASSERT_EQ(exitCode(child), 0) << "the child ends on SIGXFSZ or fails a step";
  PreferenceStore store = PreferenceStore::open(dir);
  ASSERT_TRUE(store.isPersistent());
  EXPECT_EQ(store.getInt("cash", 0), 1550);
  EXPECT_EQ(store.getString("big").size(), 64u * 1024u);
}

TEST_F(PreferenceStoreTest, SaveThatNeverFitsLeavesTheOldSaveWhole) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 1300);
    ASSERT_TRUE(store.save());
  }
  // Each limit is below the 131,072 bytes of the new text, but they stop the save at different
  // points, from the first byte written to well into the data.
  for (rlim_t room : {rlim_t{0}, rlim_t{4096}, rlim_t{20000}, rlim_t{40000}}) {
    SCOPED_TRACE(room);
    pid_t child = spawn([this, room] {
      limitFileSize(room);
      PlayerPrefs::open(dir);
      PreferenceStore& store = PlayerPrefs::instance();
      store.setInt("cash", 9999);
      store.setString("big", std::string(128 * 1024, 'y'));
      if (store.save()) return 1;
      return store.lastSaveProblem() == SaveProblem::DISK_FULL ? 0 : 2;
    });
    EXPECT_EQ(exitCode(child), 0);
    PreferenceStore store = PreferenceStore::open(dir);
    ASSERT_TRUE(store.isPersistent());
    // Both keys were set in the same failed save. Finding the old "cash" and no "big" shows that
    // neither went in without the other.
    EXPECT_EQ(store.getInt("cash", 0), 1300);
    EXPECT_EQ(store.getString("big"), "");
  }
}

TEST_F(PreferenceStoreTest, NoRoomForANewStoreRunsInMemoryAndLeavesNoSideFiles) {
  pid_t child = spawn([this] {
    limitFileSize(0);
    // With no file yet and no byte to write, the store cannot be created, so open() reports
    // failure. The in-memory store that takes its place must still give the full disk as the
    // reason when a save fails.
    if (PlayerPrefs::open(dir)) return 1;
    PlayerPrefs::instance().setInt("cash", 5);
    if (PlayerPrefs::instance().save()) return 2;
    return PlayerPrefs::instance().lastSaveProblem() == SaveProblem::DISK_FULL ? 0 : 3;
  });
  EXPECT_EQ(exitCode(child), 0);
  EXPECT_FALSE(sideFilesLeft());
}

TEST_F(PreferenceStoreTest, SavesCarryTheirFormatAndOldSavesAreStamped) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 1300);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(formatVersion(), 1);
  setFormatVersion(0);  // a save from before the format had a number
  {
    // Format 0 is accepted as an older save: it opens for writing with its values intact, and
    // after the next save the file carries number 1.
    PreferenceStore store = PreferenceStore::open(dir);
    EXPECT_FALSE(store.isReadOnly());
    EXPECT_EQ(store.getInt("cash", 0), 1300);
    store.setInt("star", 3);
    ASSERT_TRUE(store.save());
  }
  EXPECT_EQ(formatVersion(), 1);
  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_EQ(store.getInt("cash", 0), 1300);
  // The number lives in SQLite's user_version field and not in the table, so only "cash" and
  // "star" are listed.
  EXPECT_EQ(store.keys().size(), 2u) << "the format is not a row";
}

TEST_F(PreferenceStoreTest, NewerFormatIsReadAndNeverWritten) {
  {
    PreferenceStore store = PreferenceStore::open(dir);
    store.setInt("cash", 1300);
    ASSERT_TRUE(store.save());
  }
  // One above the format that this store writes, which the test before this one shows to be 1.
  setFormatVersion(2);
  // Taken after the version change, so any later difference comes from the store.
  const std::string bytes = fileBytes();
  {
    PreferenceStore store = PreferenceStore::open(dir);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(store.isReadOnly());
    EXPECT_TRUE(logged("newer version"));
    EXPECT_EQ(store.getInt("cash", 0), 1300);
    // The new value is kept in memory although the file is read-only, so the game reads 1 while
    // the file keeps 1300.
    store.setInt("cash", 1);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.lastSaveProblem(), SaveProblem::NEWER_FORMAT);
    EXPECT_EQ(store.getInt("cash", 0), 1);
  }
  EXPECT_EQ(fileBytes(), bytes);
  EXPECT_FALSE(sideFilesLeft());
}

TEST_F(PreferenceStoreTest, PrefsTableOfAnotherShapeRunsInMemory) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // A sound database whose table has the right name but not the key and value columns. A check for
  // damage alone would let it through.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  PreferenceStore store = PreferenceStore::open(dir);
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("another shape"));
}

TEST_F(PreferenceStoreTest, UnusableDataDirectoryRunsInMemory) {
  fs::path blocked = dir / "not-a-dir";
  // A regular file stands where a parent folder is needed, so creating "sub" below it must fail.
  std::ofstream(blocked) << "x";
  PreferenceStore store = PreferenceStore::open(blocked / "sub");
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(logged("cannot create the data directory"));
}

TEST_F(PreferenceStoreTest, DataDirectoryHoldsOneProcessUntilItEndsHoweverItEnds) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = spawn([this, &ready] {
    std::string error;
    auto lock = DataDirectoryLock::acquire(dir, error);
    if (!lock || write(ready[1], "x", 1) != 1) return 1;
    // The lock lasts as long as the variable above, so the child must not return. The loop is
    // there because pause() comes back after a handled signal.
    for (;;) pause();
  });
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  std::string error;
  // Tried only after the byte has arrived, when the child is known to hold the lock. The refusal
  // must name the folder in its message.
  EXPECT_EQ(DataDirectoryLock::acquire(dir, error), nullptr);
  EXPECT_NE(error.find("already using the data directory " + dir.string()), std::string::npos) << error;

  kill(holder, SIGKILL);
  // A kill takes effect some time after the call, so the parent waits for the child to be gone
  // before it tries the lock again.
  waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_NE(DataDirectoryLock::acquire(dir, error), nullptr) << "a killed game must not keep its save locked";
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "no lock file is left";
}

TEST_F(PreferenceStoreTest, PlayerPrefsIsInMemoryUntilOpened) {
  // PlayerPrefs is one store for the whole process, so an earlier test could have left it open.
  PlayerPrefs::close();
  EXPECT_FALSE(PlayerPrefs::instance().isPersistent());
  PlayerPrefs::instance().setInt("early", 1);
  ASSERT_TRUE(PlayerPrefs::open(dir));
  // A value set before opening is dropped and not merged into the file's values, so settings made
  // early must be set again after open().
  EXPECT_EQ(PlayerPrefs::instance().getInt("early", 0), 0) << "opening starts from the file";
  PlayerPrefs::instance().setInt("cash", 10);
  ASSERT_TRUE(PlayerPrefs::instance().save());
  PlayerPrefs::close();
  EXPECT_FALSE(PlayerPrefs::instance().isPersistent());
  // Closing puts a fresh in-memory store in place, which knows nothing of the saved 10 until the
  // file is opened again.
  EXPECT_EQ(PlayerPrefs::instance().getInt("cash", 0), 0);
  ASSERT_TRUE(PlayerPrefs::open(dir));
  EXPECT_EQ(PlayerPrefs::instance().getInt("cash", 0), 10);
  PlayerPrefs::close();
}
}  // namespace

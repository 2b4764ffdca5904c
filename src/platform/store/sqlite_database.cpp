#include "platform/store/detail/sqlite_database.h"

#include <sqlite3.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/log.h"

namespace {
// Another game process may hold the write lock for a save; waiting this long beats failing.
constexpr int BUSY_TIMEOUT_MS = 5000;

// Runs a statement that yields one text column and collects its rows. SQLite answers "busy"
// at once, without waiting, where waiting could deadlock (two processes setting up a new file
// together), so set-up statements are retried for as long as a save would wait.
bool queryRows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BUSY_TIMEOUT_MS);
  for (;;) {
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(statement, 0);
        rows.emplace_back(column ? reinterpret_cast<const char*>(column) : "");
      }
      sqlite3_finalize(statement);
    }
    if (rc == SQLITE_DONE) return true;
    int primary = rc & 0xFF;
    if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// The first row's text (empty if none).
bool queryText(sqlite3* db, const char* sql, std::string& text) {
  std::vector<std::string> rows;
  if (!queryRows(db, sql, rows)) return false;
  text = rows.empty() ? "" : rows.front();
  return true;
}

// quick_check's answer for the log: its first problem, cut short, and how many more it found.
std::string problemsShown(const std::vector<std::string>& problems) {
  constexpr std::size_t MAX_SHOWN = 160;
  std::string first = problems.empty() ? "no answer" : problems.front();
  for (char& c : first)
    if (c == '\n') c = ' ';
  if (first.size() > MAX_SHOWN) first = first.substr(0, MAX_SHOWN) + "...";
  if (problems.size() > 1) first += " (and " + std::to_string(problems.size() - 1) + " more)";
  return first;
}

// Resets a cached statement when it leaves scope, so no read or write stays open.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

bool isStorageError(int code) {
  int primary = code & 0xFF;
  return primary == SQLITE_IOERR || primary == SQLITE_FULL;
}

// SQLite reports a write past the file-size limit, and some writes onto a full disk, as a
// plain I/O error; the system tells which it was. Nothing when there seems to be room.
std::optional<std::string> noRoomReason(const std::filesystem::path& file) {
  constexpr std::uintmax_t LOW_SPACE_BYTES = 1 << 20;
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    return "this process may not write files past " + std::to_string(limit.rlim_cur) + " bytes";
  std::error_code failure;
  std::filesystem::space_info space = std::filesystem::space(file.parent_path(), failure);
  if (!failure && space.available < LOW_SPACE_BYTES)
    return "only " + std::to_string(space.available) + " bytes free on the disk";
  return std::nullopt;
}

// The -wal and -shm files beside a store that an open attempt may create, and a refused open
// must not leave behind. Files that were there before (a crashed run's log) are kept.
class SideFiles {
 public:
  explicit SideFiles(const std::filesystem::path& file)
      : wal_(file.string() + "-wal"), shm_(file.string() + "-shm"), hadWal_(exists(wal_)), hadShm_(exists(shm_)) {}
  // A log that holds anything is some connection's committed data and always stays.
  void removeNewOnes() const {
    std::error_code failure;
    auto walBytes = std::filesystem::file_size(wal_, failure);
    if (!failure && walBytes > 0) return;
    if (!hadWal_) std::filesystem::remove(wal_, failure);
    if (!hadShm_) std::filesystem::remove(shm_, failure);
  }

 private:
  static bool exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
  }
  std::filesystem::path wal_, shm_;
  bool hadWal_, hadShm_;
};
}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file, std::string& error,
                                                     SaveProblem& problem) {
  SideFiles sideFiles(file);
  // A full disk cannot grow the shared WAL index even when the file itself is readable; an
  // index in this process's memory needs no room. The data directory's lock keeps other game
  // processes away, so holding the file alone costs nothing.
  for (bool exclusive : {false, true}) {
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase());
    if (database->connect(file, exclusive, error, problem)) {
      if (exclusive)
        Debug::log("Preferences: " + file.string() +
                   " has no room for its shared index; this process keeps the index in memory");
      return database;
    }
    database.reset();
    sideFiles.removeNewOnes();
    if (problem == SaveProblem::DAMAGED_FILE) break;
  }
  return nullptr;
}

bool SqliteDatabase::connect(const std::filesystem::path& file, bool exclusive, std::string& error,
                             SaveProblem& problem) {
  auto fail = [&](const std::string& what, SaveProblem why) {
    error = what;
    problem = why;
    return false;
  };
  file_ = file;
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return fail("cannot open: " + lastError(), SaveProblem::NO_FILE);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
  std::string text;
  if (exclusive && !queryText(db_, "PRAGMA locking_mode=EXCLUSIVE", text))
    return fail("cannot hold the file alone: " + lastError(), lastProblem());

  // Checked before anything writes: switching the journal mode rewrites the header, and a
  // damaged file must stay exactly as it is.
  std::vector<std::string> problems;
  if (!queryRows(db_, "PRAGMA quick_check", problems))
    return fail("not readable as a database: " + lastError(), lastProblem());
  if (problems != std::vector<std::string>{"ok"}) return fail("damaged: " + problemsShown(problems), SaveProblem::DAMAGED_FILE);

  if (!queryText(db_, "PRAGMA user_version", text)) return fail("cannot read the save format: " + lastError(), lastProblem());
  version_ = std::atoi(text.c_str());
  // A newer game may have changed what the rows mean; it is read, never overwritten.
  readOnly_ = version_ > FORMAT_VERSION;
  if (!readOnly_) {
    // WAL lets a second game process read while one saves; where the file system cannot share
    // memory SQLite keeps its rollback journal, which is just as safe, only slower.
    std::string mode;
    if (!queryText(db_, "PRAGMA journal_mode=WAL", mode))
      return fail("cannot set the journal mode: " + lastError(), lastProblem());
    // In WAL mode NORMAL survives a crashed process and never corrupts on power loss; a
    // rollback journal needs FULL for that.
    if (!queryText(db_, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", text) ||
        !queryText(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", text))
      return fail("cannot prepare the prefs table: " + lastError(), lastProblem());
  }
  if (sqlite3_prepare_v3(db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &select_,
                         nullptr) != SQLITE_OK ||
      (!readOnly_ &&
       sqlite3_prepare_v3(db_,
                          "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK))
    return fail("the prefs table has another shape: " + lastError(), SaveProblem::DAMAGED_FILE);
  return true;
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::string SqliteDatabase::lastError() const {
  if (!db_) return "out of memory";
  std::string message = sqlite3_errmsg(db_);
  // "disk I/O error" says little; what the system says is what the player can fix.
  if (isStorageError(sqlite3_extended_errcode(db_)))
    if (auto full = noRoomReason(file_)) message += " (" + *full + ")";
  return message;
}

SaveProblem SqliteDatabase::lastProblem() const {
  if (!db_) return SaveProblem::WRITE_FAILED;
  int code = sqlite3_extended_errcode(db_);
  int primary = code & 0xFF;
  if (primary == SQLITE_FULL || (isStorageError(code) && noRoomReason(file_))) return SaveProblem::DISK_FULL;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return SaveProblem::DAMAGED_FILE;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM) return SaveProblem::NO_FILE;
  return SaveProblem::WRITE_FAILED;
}

SqliteDatabase::Read SqliteDatabase::read(std::string_view key, Value& value, std::string& error) {
  ResetOnExit reset{select_};
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(select_);
  if (rc == SQLITE_DONE) return Read::MISSING;
  if (rc != SQLITE_ROW) {
    error = lastError();
    return Read::FAILED;
  }
  if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
    value = static_cast<std::int64_t>(sqlite3_column_int64(select_, 0));
  } else {
    // Text, or something another program put there; its text form is what a reader can use.
    const unsigned char* text = sqlite3_column_text(select_, 0);
    int bytes = sqlite3_column_bytes(select_, 0);
    value = std::string(text ? reinterpret_cast<const char*>(text) : "", static_cast<std::size_t>(bytes));
  }
  return Read::FOUND;
}

bool SqliteDatabase::keys(std::vector<std::string>& keys, std::string& error) {
  if (queryRows(db_, "SELECT key FROM prefs", keys)) return true;
  error = lastError();
  return false;
}

SaveProblem SqliteDatabase::write(const Values& values, std::string& error) {
  if (readOnly_) {
    error = "it was written by a newer version of the game (save format " + std::to_string(version_) +
            ", this one writes " + std::to_string(FORMAT_VERSION) + ") and is never overwritten";
    return SaveProblem::NEWER_FORMAT;
  }
  // The cause is taken before ROLLBACK, which answers for itself.
  auto fail = [&](const std::string& what) {
    error = what + ": " + lastError();
    SaveProblem problem = lastProblem();
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("cannot start a transaction");
  for (const auto& [key, value] : values) {
    ResetOnExit reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(upsert_, 2, *number);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) return fail("cannot write '" + key + "'");
  }
  // Saves from before the format had a number hold the same rows: stamping them is the whole
  // migration. A later format migrates here, inside the same transaction.
  if (version_ < FORMAT_VERSION &&
      sqlite3_exec(db_, ("PRAGMA user_version = " + std::to_string(FORMAT_VERSION)).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("cannot stamp the save format");
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("cannot commit");
  version_ = FORMAT_VERSION;
  return SaveProblem::NONE;
}

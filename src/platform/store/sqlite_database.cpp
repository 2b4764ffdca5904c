#include "platform/store/sqlite_database.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>
#include <vector>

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
}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file, std::string& error) {
  std::unique_ptr<SqliteDatabase> database(new SqliteDatabase());
  if (sqlite3_open_v2(file.c_str(), &database->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = "cannot open: " + database->lastError();
    return nullptr;
  }
  sqlite3_extended_result_codes(database->db_, 1);
  sqlite3_busy_timeout(database->db_, BUSY_TIMEOUT_MS);

  // Checked before anything writes: switching the journal mode rewrites the header, and a
  // damaged file must stay exactly as it is.
  std::vector<std::string> problems;
  if (!queryRows(database->db_, "PRAGMA quick_check", problems)) {
    error = "not readable as a database: " + database->lastError();
    return nullptr;
  }
  if (problems != std::vector<std::string>{"ok"}) {
    error = "damaged: " + problemsShown(problems);
    return nullptr;
  }
  // WAL lets a second game process read while one saves; where the file system cannot share
  // memory SQLite keeps its rollback journal, which is just as safe, only slower.
  std::string mode;
  if (!queryText(database->db_, "PRAGMA journal_mode=WAL", mode)) {
    error = "cannot set the journal mode: " + database->lastError();
    return nullptr;
  }
  // In WAL mode NORMAL survives a crashed process and never corrupts on power loss; a rollback
  // journal needs FULL for that.
  std::string ignored;
  if (!queryText(database->db_, mode == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL", ignored) ||
      !queryText(database->db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", ignored)) {
    error = "cannot prepare the prefs table: " + database->lastError();
    return nullptr;
  }
  if (sqlite3_prepare_v3(database->db_, "SELECT value FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT,
                         &database->select_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(database->db_,
                         "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, SQLITE_PREPARE_PERSISTENT, &database->upsert_, nullptr) != SQLITE_OK) {
    error = "the prefs table has another shape: " + database->lastError();
    return nullptr;
  }
  return database;
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
}

std::string SqliteDatabase::lastError() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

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

bool SqliteDatabase::write(const Values& values, std::string& error) {
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = "cannot start a transaction: " + lastError();
    return false;
  }
  for (const auto& [key, value] : values) {
    ResetOnExit reset{upsert_};
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(upsert_, 2, *number);
    } else {
      const auto& text = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
      error = "cannot write '" + key + "': " + lastError();
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = "cannot commit: " + lastError();
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

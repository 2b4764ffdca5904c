#pragma once
// Private to the store: the prefs table in one SQLite file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/save_problem.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteDatabase {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  enum class Read { FOUND, MISSING, FAILED };

  // The save format this build writes. It lives in the file's header (user_version), outside
  // the rows, so the rows stay exactly as older builds wrote them. 0 is a save from before the
  // format had a number: the same rows, stamped with 1 at its next write.
  static constexpr int FORMAT_VERSION = 1;

  // Null, with the reason in error and problem, when the file cannot be opened, is damaged or
  // holds a prefs table of another shape; a damaged file is only read, never written. A file
  // of a newer format opens read-only. No -wal or -shm file of a refused open is left behind.
  static std::unique_ptr<SqliteDatabase> open(const std::filesystem::path& file, std::string& error,
                                              SaveProblem& problem);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  Read read(std::string_view key, Value& value, std::string& error);
  bool keys(std::vector<std::string>& keys, std::string& error);
  // All values in one transaction, or none of them; NONE when they were written.
  SaveProblem write(const Values& values, std::string& error);
  bool isReadOnly() const { return readOnly_; }

 private:
  SqliteDatabase() = default;
  // One attempt at a usable connection; exclusive keeps the WAL index in this process's memory.
  bool connect(const std::filesystem::path& file, bool exclusive, std::string& error, SaveProblem& problem);
  std::string lastError() const;
  // The failure of the last call, as the player is told it.
  SaveProblem lastProblem() const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool readOnly_ = false;
  int version_ = 0;  // of the file as opened
};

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

struct sqlite3;
struct sqlite3_stmt;

class SqliteDatabase {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  enum class Read { FOUND, MISSING, FAILED };

  // Null, with the reason in error, when the file cannot be opened, is damaged or holds a prefs
  // table of another shape. A damaged file is only read, never written.
  static std::unique_ptr<SqliteDatabase> open(const std::filesystem::path& file, std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  Read read(std::string_view key, Value& value, std::string& error);
  bool keys(std::vector<std::string>& keys, std::string& error);
  // All values in one transaction, or none of them.
  bool write(const Values& values, std::string& error);

 private:
  SqliteDatabase() = default;
  std::string lastError() const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
};

#pragma once
// The player's key-value preferences. Sets stay pending in memory until save(), which writes
// them all to <data dir>/prefs.sqlite in one transaction; reads see pending values first.
// A process that dies before save loses only its pending values. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/store/save_problem.h"

class SqliteDatabase;

class PreferenceStore {
 public:
  static constexpr std::string_view FILE_NAME = "prefs.sqlite";

  // A store that lives in memory only: save keeps values for this process and nothing more.
  PreferenceStore();
  // The store file in dataDir, which is created when missing. A file that cannot be opened or
  // is damaged is logged and left untouched (the saved progress stays recoverable); the store
  // then runs in memory so the game still works, and every save reports that it kept nothing.
  // A file written by a newer game is read and never written.
  static PreferenceStore open(const std::filesystem::path& dataDir);

  PreferenceStore(PreferenceStore&&) noexcept;
  PreferenceStore& operator=(PreferenceStore&&) noexcept;
  ~PreferenceStore();

  // The empty text when the key is missing or holds an integer.
  std::string getString(std::string_view key) const;
  void setString(std::string_view key, std::string_view text);
  // The default when the key is missing or holds text.
  int getInt(std::string_view key, int defaultValue) const;
  void setInt(std::string_view key, int value);
  // Every key that holds a value, pending or saved, in no particular order.
  std::vector<std::string> keys() const;
  // Writes every pending value in one transaction. On failure it logs the cause, keeps them
  // pending for the next save and returns false.
  bool save();
  // Why the last save kept nothing; NONE when it succeeded or there was none yet.
  SaveProblem lastSaveProblem() const { return lastSaveProblem_; }

  // True when values are read from a file; false for the in-memory store and the fallback.
  bool isPersistent() const { return database_ != nullptr; }
  // Read from a file that is never written (a newer game's save).
  bool isReadOnly() const;
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  using Value = std::variant<std::int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  // The value under key: pending first, then saved; false when there is none.
  bool find(std::string_view key, Value& value) const;

  std::unique_ptr<SqliteDatabase> database_;  // null when in memory
  Values pending_;
  Values memory_;  // saved values of an in-memory store
  // Why a store meant for a file runs in memory; NONE for a store that was made in memory.
  SaveProblem fallback_ = SaveProblem::NONE;
  SaveProblem lastSaveProblem_ = SaveProblem::NONE;
};

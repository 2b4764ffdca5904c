/*
 * Layers unsaved values over saved ones: sets go to pending_, and find looks there before the
 * database or, without one, memory_. save moves pending values down a layer and clears them only
 * on success. Whether database_ is null and whether fallback_ is NONE decide between three modes:
 * a file, memory by choice, and memory because the file could not be used.
 */
#include "platform/store/preference_store.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/detail/sqlite_database.h"

// Defaulted here and not in the header, where SqliteDatabase is incomplete and unique_ptr could
// not delete it.
PreferenceStore::PreferenceStore() = default;
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

PreferenceStore PreferenceStore::open(const std::filesystem::path& dataDir) {
  PreferenceStore store;
  std::error_code failure;
  std::filesystem::create_directories(dataDir, failure);
  if (failure) {
    Debug::warning("Preferences: cannot create the data directory " + dataDir.string() + " (" + failure.message() +
               "); progress is kept in memory only");
    store.fallback_ = SaveProblem::NO_FILE;
    return store;
  }
  std::filesystem::path file = dataDir / FILE_NAME;
  std::string error;
  SaveProblem problem = SaveProblem::NONE;
  store.database_ = SqliteDatabase::open(file, error, problem);
  if (!store.database_) {
    Debug::warning("Preferences: " + file.string() + " " + error +
               "; progress is kept in memory only and the file is left as it is");
    // Must not stay NONE: save would take this for a store made in memory and report success for
    // values that reach no file.
    store.fallback_ = problem == SaveProblem::NONE ? SaveProblem::NO_FILE : problem;
  } else if (store.database_->isReadOnly()) {
    Debug::warning("Preferences: " + file.string() +
               " was written by a newer version of the game; its progress is shown and never saved over");
  }
  return store;
}

bool PreferenceStore::find(std::string_view key, Value& value) const {
  // A pending value hides the saved one, so a set can be read back before save, and also after a
  // save that failed.
  if (auto it = pending_.find(key); it != pending_.end()) {
    value = it->second;
    return true;
  }
  if (!database_) {
    auto it = memory_.find(key);
    if (it == memory_.end()) return false;
    value = it->second;
    return true;
  }
  std::string error;
  switch (database_->read(key, value, error)) {
    case SqliteDatabase::Read::FOUND: return true;
    case SqliteDatabase::Read::MISSING: return false;
    case SqliteDatabase::Read::FAILED: break;
  }
  // A failed read looks like a missing key to the caller, who gets the default or the empty text;
  // only the log tells them apart.
  Debug::log("Preferences: cannot read '" + std::string(key) + "': " + error);
  return false;
}

std::string PreferenceStore::getString(std::string_view key) const {
  Value value;
  if (!find(key, value)) return {};
  // Moving is fine, since value is this call's own copy.
  if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
  Debug::log("Preferences: '" + std::string(key) + "' holds a number, not text");
  return {};
}

void PreferenceStore::setString(std::string_view key, std::string_view text) {
  pending_.insert_or_assign(std::string(key), std::string(text));
}

int PreferenceStore::getInt(std::string_view key, int defaultValue) const {
  Value value;
  if (!find(key, value)) return defaultValue;
  const auto* number = std::get_if<std::int64_t>(&value);
  if (!number) {
    Debug::log("Preferences: '" + std::string(key) + "' holds text, not a number");
    return defaultValue;
  }
  // Values are stored in 64 bits, so a saved 3000000000 would not survive the cast to a 32-bit
  // int; the default is returned instead.
  if (*number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    Debug::log("Preferences: '" + std::string(key) + "' holds " + std::to_string(*number) + ", out of range");
    return defaultValue;
  }
  return static_cast<int>(*number);
}

void PreferenceStore::setInt(std::string_view key, int value) {
  pending_.insert_or_assign(std::string(key), static_cast<std::int64_t>(value));
}

std::vector<std::string> PreferenceStore::keys() const {
  std::vector<std::string> all;
  std::string error;
  if (database_ && !database_->keys(all, error)) Debug::log("Preferences: cannot list the saved keys: " + error);
  if (!database_)
    for (const auto& entry : memory_) all.push_back(entry.first);
  // A key both saved and pending is listed once: saved a and b with pending b and c give a, b, c.
  for (const auto& entry : pending_)
    if (std::find(all.begin(), all.end(), entry.first) == all.end()) all.push_back(entry.first);
  return all;
}

bool PreferenceStore::isReadOnly() const { return database_ && database_->isReadOnly(); }

bool PreferenceStore::save() {
  // Nothing to write, so the answer is that of the last save.
  if (pending_.empty()) return lastSaveProblem_ == SaveProblem::NONE;
  // A store made in memory: its values move to memory_, and that counts as saved.
  if (!database_ && fallback_ == SaveProblem::NONE) {
    for (auto& [key, value] : pending_) memory_.insert_or_assign(key, std::move(value));
    pending_.clear();
    return true;
  }
  // Used as it stands only by the fallback store; a failed write puts its own cause here.
  std::string error = "the store runs in memory since its file could not be used";
  SaveProblem problem = database_ ? database_->write(pending_, error) : fallback_;
  // A repeated cause is logged once, a new one again: DISK_FULL, DISK_FULL, WRITE_FAILED warns on
  // the first and third save. pending_ is left whole, so its values stay readable.
  if (problem != SaveProblem::NONE) {
    // Once per run of failures: the next save point tries again with every value.
    if (lastSaveProblem_ != problem)
      Debug::warning("Preferences: save failed (" + std::string(describe(problem)) + "), " + std::to_string(pending_.size()) +
                 " values stay pending for the next save: " + error);
    lastSaveProblem_ = problem;
    return false;
  }
  if (lastSaveProblem_ != SaveProblem::NONE) Debug::info("Preferences: saved again after the failure");
  lastSaveProblem_ = SaveProblem::NONE;
  // Cleared only now that the transaction has committed; from here find reads these keys from the
  // database.
  pending_.clear();
  return true;
}

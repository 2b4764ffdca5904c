#pragma once
// The one preference store the game uses. It lives in memory until the driver opens the data
// directory at start-up; tests open a temporary one.
#include <filesystem>

#include "platform/store/preference_store.h"

namespace PlayerPrefs {
PreferenceStore& instance();
// Replaces the store (pending values of the old one are dropped). Returns whether the new one
// reaches a file; when not, the reason is in the log and the game runs in memory.
bool open(const std::filesystem::path& dataDir);
// Back to a fresh in-memory store; closes the file.
void close();
}  // namespace PlayerPrefs

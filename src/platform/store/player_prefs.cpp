#include "platform/store/player_prefs.h"

namespace PlayerPrefs {
PreferenceStore& instance() {
  static PreferenceStore store;
  return store;
}

bool open(const std::filesystem::path& dataDir) {
  instance() = PreferenceStore::open(dataDir);
  return instance().isPersistent();
}

void close() { instance() = PreferenceStore(); }
}  // namespace PlayerPrefs

#include "platform/store/player_prefs.h"

#include <csignal>

#include "platform/core/engine.h"

namespace PlayerPrefs {
PreferenceStore& instance() {
  static PreferenceStore store;
  return store;
}

bool open(const std::filesystem::path& dataDir) {
  // Past the file-size limit a write should fail and be reported, not end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  instance() = PreferenceStore::open(dataDir);
  return instance().isPersistent();
}

void close() { instance() = PreferenceStore(); }
}  // namespace PlayerPrefs

namespace {
const EngineReset resetStore{[] { PlayerPrefs::close(); }};
}  // namespace

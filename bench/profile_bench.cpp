// Profile start-up and writes. Budgets: ProfileManager::init on a first run 10 ms and on a load
// 10 ms (both after the once-per-process key derivation), one property write 20 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/store/player_prefs.h"
#include "profile/data_encryption.h"
#include "profile/profile_manager.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;

// The key derivation is made once per process, the first time anything is enciphered.
void deriveKeyOnce() { benchmark::DoNotOptimize(DataEncryption::Encrypt("warm-up")); }

void BM_InitFirstRun(benchmark::State& state) {
  deriveKeyOnce();
  std::optional<TempFolder> folder;
  for (auto _ : state) {
    state.PauseTiming();
    folder.emplace("circuitsix-bench");
    Engine::instance().resetAll();
    PlayerPrefs::open(folder->path());
    state.ResumeTiming();
    ProfileManager::init();
    state.PauseTiming();
    Engine::instance().resetAll();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitFirstRun)->Unit(benchmark::kMillisecond);

void BM_InitLoad(benchmark::State& state) {
  deriveKeyOnce();
  const TempFolder folder("circuitsix-bench");
  const fs::path& dir = folder.path();
  Engine::instance().resetAll();
  PlayerPrefs::open(dir);
  ProfileManager::init();  // the first run, so the loop loads
  for (auto _ : state) {
    state.PauseTiming();
    ProfileManager::resetForTests();
    PlayerPrefs::open(dir);
    state.ResumeTiming();
    ProfileManager::init();
  }
  Engine::instance().resetAll();
}
BENCHMARK(BM_InitLoad)->Unit(benchmark::kMillisecond);

// Start-up cost outside init: opening and checking the store file of a saved profile.
void BM_OpenStore(benchmark::State& state) {
  deriveKeyOnce();
  const TempFolder folder("circuitsix-bench");
  const fs::path& dir = folder.path();
  Engine::instance().resetAll();
  PlayerPrefs::open(dir);
  ProfileManager::init();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::open(dir));
  Engine::instance().resetAll();
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

void BM_PropertyWrite(benchmark::State& state) {
  deriveKeyOnce();
  Engine::instance().resetAll();
  ProfileManager::init();
  int cash = 0;
  for (auto _ : state) ProfileManager::userProfile->setCash(++cash);
  Engine::instance().resetAll();
}
BENCHMARK(BM_PropertyWrite)->Unit(benchmark::kMicrosecond);

void BM_FloatPropertyWrite(benchmark::State& state) {
  deriveKeyOnce();
  Engine::instance().resetAll();
  ProfileManager::init();
  float volume = 0;
  for (auto _ : state) ProfileManager::setttings->setSoundVolume(volume += 0.5f);
  Engine::instance().resetAll();
}
BENCHMARK(BM_FloatPropertyWrite)->Unit(benchmark::kMicrosecond);

// For scale: the once-per-process derivation that the figures above leave out.
void BM_KeyDerivation(benchmark::State& state) {
  const std::string salt = "Salt2019";
  Crypto::Bytes saltBytes(salt.begin(), salt.end());
  for (auto _ : state) benchmark::DoNotOptimize(Crypto::pbkdf2HmacSha1("RaceCity", saltBytes, 1000, 32));
}
BENCHMARK(BM_KeyDerivation)->Unit(benchmark::kMillisecond);
}  // namespace

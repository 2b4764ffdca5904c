// Profile start-up and writes. Budgets: ProfileManager::init on a first run 10 ms and on a load
// 10 ms (both after the once-per-process key derivation), one property write 20 us.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/store/player_prefs.h"
#include "profile/data_encryption.h"
#include "profile/profile_manager.h"

namespace {
namespace fs = std::filesystem;

fs::path makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "circuitsix-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// The key derivation is made once per process, the first time anything is enciphered.
void deriveKeyOnce() { benchmark::DoNotOptimize(DataEncryption::Encrypt("warm-up")); }

void BM_InitFirstRun(benchmark::State& state) {
  deriveKeyOnce();
  for (auto _ : state) {
    state.PauseTiming();
    fs::path dir = makeTempDir();
    ProfileManager::resetForTests();
    PlayerPrefs::open(dir);
    state.ResumeTiming();
    ProfileManager::init();
    state.PauseTiming();
    PlayerPrefs::close();
    fs::remove_all(dir);
    state.ResumeTiming();
  }
  ProfileManager::resetForTests();
}
BENCHMARK(BM_InitFirstRun)->Unit(benchmark::kMillisecond);

void BM_InitLoad(benchmark::State& state) {
  deriveKeyOnce();
  fs::path dir = makeTempDir();
  ProfileManager::resetForTests();
  PlayerPrefs::open(dir);
  ProfileManager::init();  // the first run, so the loop loads
  for (auto _ : state) {
    state.PauseTiming();
    ProfileManager::resetForTests();
    PlayerPrefs::open(dir);
    state.ResumeTiming();
    ProfileManager::init();
  }
  ProfileManager::resetForTests();
  PlayerPrefs::close();
  fs::remove_all(dir);
}
BENCHMARK(BM_InitLoad)->Unit(benchmark::kMillisecond);

// Start-up cost outside init: opening and checking the store file of a saved profile.
void BM_OpenStore(benchmark::State& state) {
  deriveKeyOnce();
  fs::path dir = makeTempDir();
  ProfileManager::resetForTests();
  PlayerPrefs::open(dir);
  ProfileManager::init();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::open(dir));
  ProfileManager::resetForTests();
  PlayerPrefs::close();
  fs::remove_all(dir);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

void BM_PropertyWrite(benchmark::State& state) {
  deriveKeyOnce();
  ProfileManager::resetForTests();
  PlayerPrefs::close();
  ProfileManager::init();
  int cash = 0;
  for (auto _ : state) ProfileManager::userProfile->setCash(++cash);
  ProfileManager::resetForTests();
  PlayerPrefs::close();
}
BENCHMARK(BM_PropertyWrite)->Unit(benchmark::kMicrosecond);

void BM_FloatPropertyWrite(benchmark::State& state) {
  deriveKeyOnce();
  ProfileManager::resetForTests();
  PlayerPrefs::close();
  ProfileManager::init();
  float volume = 0;
  for (auto _ : state) ProfileManager::setttings->setSoundVolume(volume += 0.5f);
  ProfileManager::resetForTests();
  PlayerPrefs::close();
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

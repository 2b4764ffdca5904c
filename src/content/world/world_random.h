#pragma once
// The scenery's own random numbers. A map's look is drawn from its own seed, so the world is
// the same on every load and building it never moves the game's seeded generator (which
// decides the race).
#include <cstdint>

class WorldRandom {
 public:
  explicit WorldRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  uint64_t next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  float value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  float range(float lo, float hi) { return lo + (hi - lo) * value(); }
  // [lo, hiExclusive); lo when the range is empty.
  int range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return lo + static_cast<int>(next() % static_cast<uint64_t>(hiExclusive - lo));
  }
  bool chance(float p) { return value() < p; }

 private:
  uint64_t state_;
};

#pragma once
// Deterministic randomness for generated art and sound: the same seed gives the same picture
// and the same clip on every run and every platform (no std distributions, whose output the
// standard leaves to the library).
#include <cstdint>

namespace art {

uint32_t hash32(uint32_t x);
uint32_t hash2(int x, int y, uint32_t seed);

// xorshift32; a zero seed is replaced so the sequence never sticks at zero.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  float value();                     // [0, 1)
  float range(float lo, float hi);   // [lo, hi)
  int range(int lo, int hiExclusive);  // lo when the range is empty
  float bipolar() { return value() * 2.0f - 1.0f; }  // [-1, 1)

 private:
  uint32_t state_;
};

// Smooth value noise in [0, 1] that wraps every `period` lattice cells in x and y, so a
// texture sampled over whole periods tiles without a seam.
float tileNoise(float x, float y, int period, uint32_t seed);
// Sum of `octaves` tileNoise layers, each at twice the frequency and half the weight; [0, 1].
float tileFbm(float x, float y, int period, int octaves, uint32_t seed);

}  // namespace art

/*
 * Supplies hashing, a seeded generator and tiling noise. The noise keeps no state: each lattice
 * corner's value comes from hashing its wrapped coordinates with the seed, and tileFbm layers
 * tileNoise at rising frequencies.
 */
#include "content/art/noise.h"

#include <cmath>

namespace art {

uint32_t hash32(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

uint32_t hash2(int x, int y, uint32_t seed) {
  // The casts come first so negative coordinates multiply as unsigned, where wrap-around is
  // defined.
  return hash32(static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
                hash32(seed));
}

uint32_t Rng::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1 is not
// reached.
float Rng::value() { return static_cast<float>(next() >> 8) / 16777216.0f; }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * value(); }

int Rng::range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  return lo + static_cast<int>(next() % static_cast<uint32_t>(hiExclusive - lo));
}

namespace {
int wrap(int v, int period) {
  int m = v % period;
  // % keeps the sign of v: -1 with period 4 gives -1, which becomes 3.
  return m < 0 ? m + period : m;
}
float lattice(int x, int y, int period, uint32_t seed) {
  return static_cast<float>(hash2(wrap(x, period), wrap(y, period), seed) >> 8) / 16777215.0f;
}
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

float tileNoise(float x, float y, int period, uint32_t seed) {
  if (period < 1) period = 1;
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = smooth(x - fx), ty = smooth(y - fy);
  float a = lattice(ix, iy, period, seed), b = lattice(ix + 1, iy, period, seed);
  float c = lattice(ix, iy + 1, period, seed), d = lattice(ix + 1, iy + 1, period, seed);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float tileFbm(float x, float y, int period, int octaves, uint32_t seed) {
  float sum = 0.0f, weight = 1.0f, total = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += tileNoise(x, y, period, seed + static_cast<uint32_t>(o) * 7919u) * weight;
    total += weight;
    x *= 2.0f;
    y *= 2.0f;
    // The period doubles with the coordinates, so each octave still repeats over the same stretch
    // of the original x and y.
    period *= 2;
    weight *= 0.5f;
  }
  return total > 0.0f ? sum / total : 0.0f;
}

}  // namespace art

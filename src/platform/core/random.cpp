/*
 * Every value comes from one process-wide generator, so the seed and the order of calls together
 * decide the results.
 */
#include "platform/core/random.h"

#include <random>

namespace {
std::mt19937_64& generator() {
  static std::mt19937_64 g(20261222);
  return g;
}
}  // namespace

namespace Random {
void seed(uint64_t s) { generator().seed(s); }

int range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator());
}

float range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(generator());
}

float value() { return range(0.0f, 1.0f); }

Vector3 insideUnitSphere() {
  // About half the points drawn from the cube land in the sphere, so the number of draws varies.
  for (;;) {
    Vector3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
}  // namespace Random

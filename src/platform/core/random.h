#pragma once
// The one seeded generator of the game, so a headless run with the same seed repeats itself.
#include <cstdint>

#include "platform/core/math.h"

namespace Random {
void seed(uint64_t seed);
// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive].
float range(float minInclusive, float maxInclusive);
// A float in [0, 1].
float value();
Vector3 insideUnitSphere();
}  // namespace Random

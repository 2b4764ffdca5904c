#include "vehicles/car_stats.h"

#include <array>
#include <algorithm>
#include <cstddef>

#include "profile/car_profile.h"

namespace {
struct BaseStats {
  int topSpeed;
  int torque;
  float nitroRate;
  float handling;
};

// By CAR_NAME value 0..9; each step up the garage is a little faster and pulls harder.
constexpr std::array<BaseStats, 10> kBaseStats{{
    {61, 530, 18, 0.04f},
    {63, 550, 17, 0.045f},
    {66, 600, 16, 0.05f},
    {69, 650, 15, 0.055f},
    {72, 700, 14, 0.06f},
    {75, 750, 13, 0.065f},
    {78, 800, 12, 0.07f},
    {81, 850, 11, 0.075f},
    {84, 900, 10, 0.08f},
    {87, 950, 9, 0.085f},
}};
}  // namespace

CarStats carStatsFor(int carName, const CarUpgrades& upgrades) {
  if (carName < 0 || carName >= static_cast<int>(kBaseStats.size())) return CarStats{};
  const BaseStats& base = kBaseStats[static_cast<std::size_t>(carName)];
  // A damaged save can hold any level; the garage never sells one outside 0..5, and an
  // unbounded one would overflow the stat.
  auto level = [](int value) { return std::clamp(value, 0, CarProfile::MAX_UPGRADE_LEVEL); };
  CarStats stats;
  stats.initialTopSpeed = static_cast<float>(base.topSpeed + 2 * level(upgrades.speed));
  stats.initialMaxTorque = static_cast<float>(base.torque + 100 * level(upgrades.acceleration));
  stats.nitroRate = base.nitroRate - static_cast<float>(level(upgrades.nitro));
  stats.handling = base.handling + 0.001f * static_cast<float>(level(upgrades.handling));
  return stats;
}

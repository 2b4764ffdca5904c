#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "vehicles/car_stats.h"
#include "vehicle_fixture.h"

namespace {
struct StatsCase {
  int car;
  CarUpgrades upgrades;  // speed, acceleration, nitro, handling
  float topSpeed, torque, nitroRate, handling;
};

const StatsCase kStatsCases[] = {
    {0, {0, 0, 0, 0}, 61, 530, 18, 0.04f},     // the starting car
    {1, {1, 0, 0, 0}, 65, 550, 17, 0.045f},    // +2 top speed per speed level
    {2, {0, 3, 0, 0}, 66, 900, 16, 0.05f},     // +100 torque per acceleration level
    {3, {0, 0, 4, 0}, 69, 650, 11, 0.055f},    // -1 burn rate per nitro level
    {4, {0, 0, 0, 2}, 72, 700, 14, 0.062f},    // +0.001 handling per level
    {5, {5, 5, 5, 5}, 85, 1250, 8, 0.07f},
    {6, {0, 0, 0, 0}, 78, 800, 12, 0.07f},
    {7, {2, 1, 1, 3}, 85, 950, 10, 0.078f},
    {8, {0, 0, 0, 0}, 84, 900, 10, 0.08f},
    {9, {5, 5, 5, 5}, 97, 1450, 4, 0.09f},     // the fully upgraded top car
    // A damaged save's levels count as the nearest level the garage sells.
    {9, {INT_MAX, -3, 99, INT_MIN}, 97, 950, 4, 0.085f},
    {10, {5, 5, 5, 5}, 60, 1000, 15, 0.05f},   // OTO: fixed stats, upgrades ignored
    {-1, {1, 1, 1, 1}, 60, 1000, 15, 0.05f},
    {11, {0, 0, 0, 0}, 60, 1000, 15, 0.05f},
};
}  // namespace

TEST(CarStats, EveryCarAndUpgradeGivesItsStats) {
  for (const StatsCase& c : kStatsCases) {
    SCOPED_TRACE("car " + std::to_string(c.car));
    CarStats s = carStatsFor(c.car, c.upgrades);
    EXPECT_FLOAT_EQ(s.initialTopSpeed, c.topSpeed);
    EXPECT_FLOAT_EQ(s.initialMaxTorque, c.torque);
    EXPECT_FLOAT_EQ(s.nitroRate, c.nitroRate);
    EXPECT_NEAR(s.handling, c.handling, 1e-6f);
  }
}

using PlayerCarStats = VehicleTest;

TEST_F(PlayerCarStats, SelectedCarAndItsProfileUpgradesSetTheStatsInForce) {
  user().setSelectedCar(9);
  CarProfile& porsche = user().CarProfile()[9];
  porsche.setSpeed(5);
  porsche.setAcceleration(5);
  porsche.setNitro(5);
  porsche.setHandling(5);
  makeGround();
  CarData& car = makePlayerCar();
  EXPECT_FLOAT_EQ(car.InitialTopSpeed(), 97);
  EXPECT_FLOAT_EQ(car.TopSpeed(), 97);
  EXPECT_FLOAT_EQ(car.MaxTorque(), 1450);
  EXPECT_FLOAT_EQ(car.NitroRate(), 4);
  EXPECT_NEAR(car.handling, 0.09f, 1e-6f);
  // Nothing drives before the start signal releases the brake.
  EXPECT_FLOAT_EQ(car.Torque(), 0);
  EXPECT_FLOAT_EQ(car.NitroBar(), 0);
}

TEST_F(PlayerCarStats, FullNitroBoostStartsWithAFullBar) {
  GameData::isNitroFull = true;
  makeGround();
  EXPECT_FLOAT_EQ(makePlayerCar().NitroBar(), 100);
}

TEST_F(PlayerCarStats, InitCarMessageMakesTheRightDriver) {
  makeGround();
  CarData& player = makePlayerCar();
  CarData* enemy = nullptr;
  float earliest = 100, latest = -1;
  for (int j = 1; j <= 30; ++j) {
    GameObject& enemyObject = makeCarObject({10.0f * static_cast<float>(j), 0.1f, 0}, "Enemy_" + std::to_string(j));
    enemyObject.sendMessage("initCar", false);
    enemy = enemyObject.getComponent<CarData>();
    ASSERT_TRUE(enemy->carController);
    EXPECT_FALSE(enemy->carController->isPlayer());
    // A whole number of seconds 0..8 before the first decision about the nitro flame.
    EXPECT_EQ(enemy->NitroTime(), static_cast<float>(static_cast<int>(enemy->NitroTime())));
    earliest = std::min(earliest, enemy->NitroTime());
    latest = std::max(latest, enemy->NitroTime());
  }
  EXPECT_EQ(earliest, 0);
  EXPECT_EQ(latest, 8);
  ASSERT_TRUE(player.carController);
  EXPECT_TRUE(player.carController->isPlayer());
  EXPECT_FLOAT_EQ(enemy->TopSpeed(), 0) << "opponents get no stats of their own";
}

// Nitro charge: the refill, the burn, the start threshold and the effects on the camera.
#include <gtest/gtest.h>

#include "vehicle_fixture.h"

// Follows the nitro charge of a standing car as it refills, burns and runs out, and checks what
// burning changes: top speed, torque, flame, field of view and motion blur. Tests set the bar
// directly, switch nitro with activateNitro and step the scene for the charge to change. The last
// test watches an opponent, whose flame is shown by a timer and chance.
class Nitro : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    camera = &makeMainCamera();
    car = &makePlayerCar();  // car 0: burns 18 a second; stands with its brake on
  }
  Camera* camera = nullptr;
  CarData* car = nullptr;
};

TEST_F(Nitro, ChargeRefillsOneUnitPerSecondUpToFull) {
  car->setNitroBar(40);
  simulate(2);
  EXPECT_NEAR(car->NitroBar(), 42, 0.01f);
  // A full second of refill would reach 100.5, so this checks the cap.
  car->setNitroBar(99.5f);
  simulate(1);
  EXPECT_FLOAT_EQ(car->NitroBar(), 100);
}

TEST_F(Nitro, AFullBarBurnsAtTheRateLessTheRefillAndStopsAtExactlyZero) {
  car->setNitroBar(100);
  car->activateNitro(true);
  ASSERT_TRUE(car->IsNitroUsing());
  simulate(1);
  EXPECT_NEAR(car->NitroBar(), 83, 0.05f);  // 18 burnt, 1 refilled
  // Starts at 50 because the second already simulated was 50 frames of 0.02 s. The limit of 1000
  // ends the loop if the burn never stops.
  int framesBurning = 50;
  while (car->IsNitroUsing() && framesBurning < 1000) {
    frames(1);
    ++framesBurning;
  }
  // The bar loses 18 - 1 = 17 a second, so 100 lasts about 5.88 s, or 294 frames.
  EXPECT_NEAR(framesBurning * 0.02f, 100.0f / 17.0f, 0.03f);
  EXPECT_FALSE(car->IsNitroUsing());
  EXPECT_FLOAT_EQ(car->TopSpeed(), car->InitialTopSpeed());
  EXPECT_FLOAT_EQ(car->MaxTorque(), car->InitialMaxTorque());
  EXPECT_LT(car->NitroBar(), 0.03f) << "stopped at 0, then one frame of refill";
}

TEST_F(Nitro, StartsWithAtLeastTenCharge) {
  const struct { float bar; bool starts; } cases[] = {{10.0f, true}, {9.99f, false}, {0.0f, false}, {100.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    // Ends the burn left by the case before, so each start is decided by the new charge alone.
    car->activateNitro(false);
    car->setNitroBar(c.bar);
    car->activateNitro(true);
    EXPECT_EQ(car->IsNitroUsing(), c.starts);
    EXPECT_FLOAT_EQ(car->TopSpeed(), c.starts ? 61 * 1.5f : 61.0f);
    EXPECT_EQ(car->nitro->activeSelf(), c.starts) << "the flame";
  }
}

TEST_F(Nitro, ChargeIsClampedToZeroThroughHundred) {
  const struct { float written, read; } cases[] = {{150, 100}, {100, 100}, {-5, 0}, {55.5f, 55.5f}};
  for (const auto& c : cases) {
    car->setNitroBar(c.written);
    EXPECT_FLOAT_EQ(car->NitroBar(), c.read);
  }
}

TEST_F(Nitro, WidensTheViewAndBlursWhileBurning) {
  car->setNitroBar(50);
  car->activateNitro(true);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 70) << "half way from 60 to 80";
  EXPECT_TRUE(camera->gameObject().getComponent<MotionBlurEffect>()->enabled());
  EXPECT_TRUE(player(*car).isNitroUsed);
  car->activateNitro(false);
  // Each switch moves the view half way to its target: from 60 towards 80 gives 70, then from 70
  // back towards 60 gives 65. No frames run in between, so the values are exact.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 65);
  EXPECT_FALSE(camera->gameObject().getComponent<MotionBlurEffect>()->enabled());
  EXPECT_FALSE(car->nitro->activeSelf());
}

using OpponentNitro = VehicleTest;

TEST_F(OpponentNitro, FlameShowsAtRandomSevenTimesInTenEveryTenSeconds) {
  GameObject& enemyObject = makeCarObject({20, 0.1f, 0}, "Enemy_1");
  destroy(*enemyObject.getComponent<Rigidbody>());  // moved by its agent, as in a race
  enemyObject.sendMessage("initCar", false);
  CarData& enemy = *enemyObject.getComponent<CarData>();
  int shown = 0, decisions = 0;
  float lastTime = enemy.NitroTime();
  for (int i = 0; i < 5000; ++i) {  // 500 s
    frames(1, 0.1f);
    // The timer counts up and drops back at each decision, so a fall in its value marks one.
    if (enemy.NitroTime() < lastTime) {
      ++decisions;
      if (enemy.nitro->activeSelf()) ++shown;
    }
    lastTime = enemy.NitroTime();
  }
  // 500 s at one decision every 10 s, give or take one because the timer starts at a random value.
  EXPECT_NEAR(decisions, 50, 1);
  // Seven in ten of 50 is 35; the margin of 10 either way is about three standard deviations, so
  // chance rarely fails the test.
  EXPECT_GT(shown, 25);
  EXPECT_LT(shown, 45);
}

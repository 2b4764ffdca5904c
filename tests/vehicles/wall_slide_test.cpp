// A barrier slides a car along it: a glancing hit keeps most of the speed, and steering away
// takes the car off the wall at once, even with its nose against it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/collider.h"
#include "vehicle_fixture.h"

namespace {

class WallSlideTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    makeMainCamera();
    makeBarrierAlongZ(4);
    car = &makePlayerCar();
    frames(10);
  }
  // Drives at speed into the wall at `degrees` off its line; returns the speed `after` seconds
  // after contact.
  float speedAfterHitting(float degrees, float speed = 60, float after = 1.0f) {
    car->transform().setRotation(Quaternion::euler(0, degrees, 0));
    car->rigidbody()->setVelocity(car->transform().forward() * speed);
    car->runningForward();
    for (int i = 0; i < 150 && !car->TouchingBarrier(); ++i) frames(1);
    EXPECT_TRUE(car->TouchingBarrier()) << "never reached the wall";
    simulate(after);
    return car->CurrentSpeed();
  }
  CarData* car = nullptr;
};

TEST_F(WallSlideTest, AGlancingHitKeepsMostOfTheSpeed) {
  EXPECT_GT(speedAfterHitting(10), 0.7f * 60);
}

TEST_F(WallSlideTest, SteeringAwayTakesTheCarOffTheWall) {
  speedAfterHitting(20);
  input.leftStickX = -1;
  simulate(0.6f);
  EXPECT_FALSE(car->TouchingBarrier());
  EXPECT_LT(car->transform().position().x, 2.0f) << "still against the wall";
  EXPECT_GT(car->CurrentSpeed(), 0.4f * 60);
}

// Nose into the wall, square or nearly: the wheels alone would leave it pressed there.
TEST_F(WallSlideTest, NoseIntoTheWallTheCarStillSteersAwayAtOnce) {
  const struct { float degrees, speed; } cases[] = {{60, 20}, {75, 20}, {75, 40}, {88, 20}, {88, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees at " << c.speed);
    car->transform().setPosition({0, 0.1f, 0});
    car->rigidbody()->setAngularVelocity(Vector3::zero());
    input.leftStickX = 0;
    speedAfterHitting(c.degrees, c.speed, 0.1f);
    input.leftStickX = -1;
    simulate(1.0f);
    const float heading = Mathf::deltaAngle(0, car->transform().eulerAngles().y);
    EXPECT_LT(heading, c.degrees - 40) << "turned too little off the wall";
    simulate(1.0f);
    EXPECT_FALSE(car->TouchingBarrier());
  }
}

}  // namespace

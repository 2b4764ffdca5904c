// A barrier slides a car along it: a glancing hit keeps most of the speed, and steering away
// takes the car off the wall at once.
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
    // A barrier along +z at x = 4: layer 8, slabs of 4 units as a map's.
    std::vector<Vector3> v;
    std::vector<std::uint32_t> idx;
    for (float z = -20; z < 600; z += 4) {
      const auto base = static_cast<std::uint32_t>(v.size());
      v.insert(v.end(), {{4, -0.3f, z}, {4, 2.5f, z}, {4, 2.5f, z + 4}, {4, -0.3f, z + 4}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    GameObject& wall = scene().createObject("Barrier");
    wall.setLayer(8);
    wall.addComponent<MeshCollider>(v, idx);
    car = &makePlayerCar();
    frames(10);
  }
  // Drives at 60 into the wall at `degrees` off its line; returns the speed 1 s after contact.
  float speedAfterHitting(float degrees) {
    car->transform().setRotation(Quaternion::euler(0, degrees, 0));
    car->rigidbody()->setVelocity(car->transform().forward() * 60);
    car->runningForward();
    for (int i = 0; i < 150 && !car->TouchingBarrier(); ++i) frames(1);
    EXPECT_TRUE(car->TouchingBarrier()) << "never reached the wall";
    simulate(1.0f);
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

}  // namespace

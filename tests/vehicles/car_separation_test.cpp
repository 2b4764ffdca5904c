// An opponent carried into the player's car by its agent pushes it aside: the two bodies
// never end up inside each other and the player's car is never thrown up.
#include <gtest/gtest.h>

#include <algorithm>

#include "race/car_manager.h"
#include "vehicle_fixture.h"
#include "vehicles/car_box.h"

namespace {

class CarSeparationTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    makeMainCamera();
    car = &makePlayerCar();
    // An opponent's body: moved by its agent, which here is the test.
    opponent = &makeCarObject({0, 0.1f, -10}, "Enemy_1");
    opponent->getComponent<Rigidbody>()->setKinematic(true);
    game.carManager = std::make_unique<CarManager>(&game, std::vector<GameObject*>{&car->gameObject(), opponent});
    player(*car).game = &game;
    frames(25);
    car->runningForward();
  }
  void TearDown() override {
    player(*car).game = nullptr;
    VehicleTest::TearDown();
  }
  Game game;
  CarData* car = nullptr;
  GameObject* opponent = nullptr;
};

TEST_F(CarSeparationTest, AnOpponentDrivingIntoThePlayersCarPushesItAside) {
  // From behind and a little to one side, 30 units/s faster, through where the car stands.
  const struct { float side; } cases[] = {{0.0f}, {0.9f}, {-1.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    car->transform().setPosition({0, 0.1f, 0});
    car->rigidbody()->setVelocity(Vector3::zero());
    frames(10);
    float deepest = 0, fastestUp = 0;
    for (int i = 0; i < 60; ++i) {
      opponent->transform().setPosition({c.side, car->transform().position().y, -6 + 0.6f * static_cast<float>(i)});
      frames(1);
      deepest = std::max(deepest, overlapOf(*CarBox::of(car->gameObject()), *CarBox::of(*opponent)).depth);
      fastestUp = std::max(fastestUp, car->rigidbody()->velocity().y);
    }
    EXPECT_LT(deepest, 0.1f) << "the cars were inside each other";
    EXPECT_LT(fastestUp, 2.0f) << "thrown up";
  }
}

}  // namespace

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
    opponent->setLayer(10);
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
  // From behind and a little to one side, 30 units/s faster, through where the car stands; in
  // the race and in the finishing view after a win.
  const struct { float side; GAME_STATE state; } cases[] = {
      {0.0f, GAME_STATE::RUNNING}, {0.9f, GAME_STATE::RUNNING}, {-1.5f, GAME_STATE::RUNNING}, {0.0f, GAME_STATE::WIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    Game::gameState = c.state;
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

TEST_F(CarSeparationTest, SqueezedAgainstABarrierTheCarIsNeverThrown) {
  makeBarrierAlongZ(1.3f);  // just right of the car
  car->rigidbody()->setVelocity({0, 0, 45});
  frames(5);
  // Alongside on the left, its agent steering it half a unit into the player's car each step.
  float fastestUp = 0, fastest = 0, lowestUp = 1;
  for (int i = 0; i < 90; ++i) {
    const Vector3 p = car->transform().position();
    opponent->transform().setPosition({p.x - 1.3f, p.y, p.z - 1.0f});
    frames(1);
    fastestUp = std::max(fastestUp, car->rigidbody()->velocity().y);
    fastest = std::max(fastest, car->rigidbody()->velocity().magnitude());
    lowestUp = std::min(lowestUp, car->transform().up().y);
  }
  EXPECT_LT(fastestUp, 2.0f) << "thrown up";
  EXPECT_LT(fastest, 60.0f) << "shot forward";  // its own drive adds about 12 in the time
  EXPECT_GT(lowestUp, 0.9f) << "rolled";
}

}  // namespace

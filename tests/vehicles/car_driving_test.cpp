// The player's car on the real wheel physics, on a flat plane.
#include <gtest/gtest.h>

#include <algorithm>

#include "race/car_manager.h"
#include "vehicle_fixture.h"

// Drives the player's car with stick input and brake calls on flat ground and compares speeds,
// steering angles and wheel torques with the car's own figures. startCar is the common beginning:
// it stores the chosen car, builds the surroundings and the car, lets it settle and releases it.
// Tests of a standing car build it themselves and leave the brake on. TopSpeedHold repeats one
// drive for several cars and upgrade levels, and CarInRace adds the Game, the trails and the
// CarManager that the controller works with in a race.
class CarDriving : public VehicleTest {
 protected:
  CarData& startCar(int selectedCar = 0) {
    // Stored before makePlayerCar, so the car is built with this choice in place.
    user().setSelectedCar(selectedCar);
    makeGround();
    makeMainCamera();
    sounds = &makeSoundManager(0.3f);
    CarData& car = makePlayerCar();
    frames(25);  // settles on its springs
    // The car stands on its brake until this call; without it no test would see it drive off.
    car.runningForward();
    return car;
  }
  SoundManager* sounds = nullptr;
};

struct TopSpeedCase {
  int car;
  int upgrades;  // speed and acceleration level
  float topSpeed;
};

class TopSpeedHold : public CarDriving, public ::testing::WithParamInterface<TopSpeedCase> {};

TEST_P(TopSpeedHold, AcceleratesToItsTopSpeedAndIsHeldThere) {
  const TopSpeedCase& c = GetParam();
  CarProfile& profile = user().CarProfile()[static_cast<size_t>(c.car)];
  // Upgrade levels, too, have to be in the profile before startCar makes the car.
  profile.setSpeed(c.upgrades);
  profile.setAcceleration(c.upgrades);
  CarData& car = startCar(c.car);
  simulate(2);
  EXPECT_GT(forwardSpeed(car), 10.0f) << "drives off";
  simulate(14);
  // The starting values lie outside the possible range, so the first sample replaces both.
  float lowest = 1e9f, highest = 0;
  for (int i = 0; i < 100; ++i) {
    frames(1);
    lowest = std::min(lowest, car.CurrentSpeed());
    highest = std::max(highest, car.CurrentSpeed());
  }
  // The band is wider below than above: car 0 with a top speed of 61 must stay between 59.5 and
  // 61.5 for all 100 frames.
  EXPECT_GT(lowest, c.topSpeed - 1.5f);
  EXPECT_LT(highest, c.topSpeed + 0.5f);
  EXPECT_NEAR(car.transform().position().x, 0.0f, 1.0f) << "runs straight";
}

// Three different cars at no upgrades, at level 2 and at the top level 5.
INSTANTIATE_TEST_SUITE_P(Cars, TopSpeedHold,
                         ::testing::Values(TopSpeedCase{0, 0, 61}, TopSpeedCase{4, 2, 76},
                                           TopSpeedCase{9, 5, 97}));

TEST_F(CarDriving, SteeringAngleFallsWithSpeed) {
  CarData& car = startCar();
  input.leftStickX = 0.5f;
  frames(2);  // read in this frame, steers from the next physics step
  EXPECT_NEAR(car.CurrentSteerAngle(), 10.0f, 0.1f);
  // Half the stick gives half of the current limit: 0.5 x 10 = 5 degrees at both front wheels.
  EXPECT_NEAR(car.wheelFL->steerAngle(), 5.0f, 0.05f);
  EXPECT_NEAR(car.wheelFR->steerAngle(), 5.0f, 0.05f);
  input.leftStickX = 0;
  simulate(4);
  float midAngle = car.CurrentSteerAngle();
  EXPECT_LT(midAngle, 9.0f);
  // The limit falls in a straight line from 10 degrees at rest to 3 at top speed; at half the top
  // speed it is 10 - 3.5 = 6.5. It follows the speed even while the stick is centred.
  EXPECT_NEAR(midAngle, 10.0f - 7.0f * car.CurrentSpeed() / car.TopSpeed(), 0.05f);
  simulate(14);
  EXPECT_NEAR(car.CurrentSteerAngle(), 3.0f, 0.2f);
  EXPECT_FLOAT_EQ(car.wheelFL->steerAngle(), 0.0f) << "no input, no steering";
}

TEST_F(CarDriving, SteeringTurnsTheCar) {
  CarData& car = startCar();
  simulate(3);
  input.leftStickX = 1.0f;  // right
  simulate(2);
  EXPECT_GT(car.transform().position().x, 1.0f);
  EXPECT_GT(car.transform().eulerAngles().y, 5.0f);
  // Angles are read from 0 to 360, so a turn to the left would show up as a value near 360 and
  // pass the check above.
  EXPECT_LT(car.transform().eulerAngles().y, 180.0f);
}

TEST_F(CarDriving, HeldBrakeStopsTheCarThenReversesUntilReleased) {
  CarData& car = startCar();
  simulate(5);
  float before = forwardSpeed(car);
  ASSERT_GT(before, 25.0f);
  PlayerCarController& controller = player(car);
  controller.UpdateTorque(true);
  EXPECT_TRUE(car.IsBrake());
  EXPECT_TRUE(sounds->brake->isPlaying()) << "the tyres squeal";
  frames(5);
  EXPECT_LT(forwardSpeed(car), before);
  EXPECT_FALSE(car.IsRunningBackward());
  // While the car still rolls forward the brake is applied with twice the greatest drive torque.
  // It goes to 0 once the car reverses, as otherwise the wheels would be held.
  EXPECT_FLOAT_EQ(car.wheelRL->brakeTorque(), 2 * car.MaxTorque());
  // Gives up after 500 frames, 10 seconds at 0.02 s each, and leaves it to the assertion below to
  // report that the car never reversed.
  int step = 0;
  while (!car.IsRunningBackward() && step++ < 500) frames(1);
  ASSERT_TRUE(car.IsRunningBackward());
  EXPECT_LE(car.CurrentSpeed(), 10.0f);
  EXPECT_FLOAT_EQ(car.wheelRL->brakeTorque(), 0);
  simulate(3);
  EXPECT_LT(forwardSpeed(car), -5.0f) << "drives backwards";
  EXPECT_FLOAT_EQ(car.wheelRR->motorTorque(), -car.MaxTorque());

  controller.UpdateTorque(false);
  EXPECT_FALSE(car.IsBrake());
  EXPECT_FALSE(car.IsRunningBackward());
  // Releasing the brake must also turn the torque from negative to positive again, or the car
  // would go on driving backwards.
  EXPECT_FLOAT_EQ(car.Torque(), car.MaxTorque());
  EXPECT_FALSE(sounds->brake->isPlaying()) << "the tyre sound ends with the brake";
  simulate(4);
  EXPECT_GT(forwardSpeed(car), 5.0f) << "forward again";
}

TEST_F(CarDriving, TheBrakeTurnsToReverseAtTenUnitsASecondNotAbove) {
  CarData& car = startCar();
  const struct { float speed; bool reverses; } cases[] = {{10.5f, false}, {10.0f, true}, {9.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    // Clears the reversing state left by the previous case before the brake is applied anew.
    car.runningForward();
    car.runningBackward();  // the brake held
    car.rigidbody()->setVelocity({0, 0, c.speed});
    // Called directly, without a frame, so the car sees exactly the speed set above; a physics
    // step would change it and blur the limit of 10.
    car.controlCar(DriveInput{});
    EXPECT_EQ(car.IsRunningBackward(), c.reverses);
    EXPECT_FLOAT_EQ(car.wheelRL->brakeTorque(), c.reverses ? 0 : 2 * car.MaxTorque());
  }
}

TEST_F(CarDriving, NitroRaisesTheTopSpeedAndTheCapPullsTheCarBackAfterwards) {
  GameData::isNitroFull = true;
  CarData& car = startCar();
  simulate(16);
  ASSERT_NEAR(car.CurrentSpeed(), 61.0f, 1.5f);
  car.activateNitro(true);
  // Nitro raises both figures by half: 61 becomes 91.5 and 530 becomes 795.
  EXPECT_FLOAT_EQ(car.TopSpeed(), 61 * 1.5f);
  EXPECT_FLOAT_EQ(car.MaxTorque(), 530 * 1.5f);
  EXPECT_FLOAT_EQ(car.Torque(), 530) << "the raised torque waits for the next release";
  simulate(3);
  float boosted = car.CurrentSpeed();
  EXPECT_GT(boosted, 66.0f);
  car.activateNitro(false);
  EXPECT_FLOAT_EQ(car.TopSpeed(), 61);
  frames(1);
  // Measured after the first step without nitro, so the ratio below covers exactly one step. It
  // does not depend on how fast the car had become: an excess of 10 would shrink to 9.5.
  float excess = car.CurrentSpeed() - 61;
  frames(1);
  EXPECT_NEAR((car.CurrentSpeed() - 61) / excess, 0.95f, 0.01f) << "5 % of the excess per step";
  simulate(3);
  EXPECT_NEAR(car.CurrentSpeed(), 61.0f, 1.5f);
}

TEST_F(CarDriving, NothingDrivesOutsideARunningRace) {
  CarData& car = startCar();
  Game::gameState = GAME_STATE::START;
  simulate(2);
  EXPECT_LT(car.CurrentSpeed(), 0.5f);
  EXPECT_LT(car.rigidbody()->velocity().magnitude(), 0.5f);
  EXPECT_FLOAT_EQ(car.wheelRL->motorTorque(), 0);
  // Only the state changes here. The car was released at the start and must drive off without
  // being released again.
  Game::gameState = GAME_STATE::RUNNING;
  simulate(1);
  EXPECT_GT(forwardSpeed(car), 3.0f);
}

TEST_F(CarDriving, StuckAfterMoreThanTwoSecondsNearlyStill) {
  makeGround();
  CarData& car = makePlayerCar();  // brake never released: it stands
  PlayerCarController& controller = player(car);
  // 99 frames of 0.02 s are 1.98 seconds, just under the limit; two more make 2.02.
  frames(99);
  EXPECT_FALSE(controller.isStuck);
  frames(2);
  EXPECT_TRUE(controller.isStuck);
  car.runningForward();
  simulate(3);
  EXPECT_FALSE(controller.isStuck);
  // Driving has to clear the timer as well as the flag, or a later short stop would count as stuck
  // too early.
  EXPECT_FLOAT_EQ(controller.stuckTime, 0);
}

TEST_F(CarDriving, ShownSpeedOf300EarnsTheTopSpeedAchievement) {
  makeGround();
  CarData& car = makePlayerCar({0, 0.1f, 0});
  frames(5);
  ASSERT_FALSE(ProfileManager::achievementProfile->IsReachTopSpeed());
  // Shown speed is three times the car's speed, so 99.9 reads 299.7 and misses the mark, while 100
  // reads 300 and earns it.
  car.rigidbody()->setVelocity({0, 0, 99.9f});
  frames(1);
  EXPECT_FALSE(ProfileManager::achievementProfile->IsReachTopSpeed());
  car.rigidbody()->setVelocity({0, 0, 100.0f});
  frames(1);
  EXPECT_FLOAT_EQ(car.CurrentSpeed(), 100.0f);
  EXPECT_TRUE(ProfileManager::achievementProfile->IsReachTopSpeed());
}

TEST_F(CarDriving, VisibleWheelsSpinWithSpeed) {
  CarData& car = startCar();
  simulate(3);
  Quaternion before = car.wheelRLtrans->localRotation();
  frames(1);
  float expected = CarData::ROTATION_SPEED * car.SpeedRate();
  // With an expected turn near zero, a wheel that did not turn at all would pass the tolerance of
  // 0.5 degrees below.
  EXPECT_GT(expected, 1.0f);
  EXPECT_NEAR(Quaternion::angle(before, car.wheelRLtrans->localRotation()), expected, 0.5f);
}

// The race controller's parts the car uses: the player's progress record and the skid trails.
class CarInRace : public CarDriving {
 protected:
  void SetUp() override {
    CarDriving::SetUp();
    car = &startCar();
    game.leftTrail = &scene().createObject("LeftTrail");
    game.rightTrail = &scene().createObject("RightTrail");
    // Both trails start hidden, so a test that finds one active knows that braking switched it on.
    game.leftTrail->setActive(false);
    game.rightTrail->setActive(false);
    // The list holds only this car, so its progress record is carInfo[0].
    game.carManager = std::make_unique<CarManager>(&game, std::vector<GameObject*>{&car->gameObject()});
    player(*car).game = &game;
  }
  void TearDown() override {
    // `game` belongs to this fixture, so the controller lets go of it before the base fixture
    // takes the rest down.
    player(*car).game = nullptr;
    CarDriving::TearDown();
  }
  Game game;  // stands in for the scene's race controller
  CarData* car = nullptr;
};

TEST_F(CarInRace, SteeringBeyondAFifthTowardTheTrackPullsTheNoseRound) {
  // The road runs along +x, to the car's right: steering left, away from it (off a wall on
  // the right), is the player's alone.
  const struct { float axis; bool pulls; } cases[] = {{0.2f, false}, {-0.2f, false}, {0.21f, true}, {-0.21f, false}, {1.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.axis);
    game.carManager->carInfo[0]->direction = {10, 2, 0};  // climbing: the pull only yaws
    input.leftStickX = c.axis;
    frames(1);  // the input becomes the steering axis
    // From standstill one step hardly moves the car: only the assist turns it.
    car->rigidbody()->setVelocity(Vector3::zero());
    // Velocity and heading are reset after the input frame, so the next frame starts from zero and
    // its yaw is the assist's work alone: 3.6 degrees when it pulls.
    car->transform().setRotation(Quaternion::identity());
    frames(1);
    const Vector3 e = car->transform().eulerAngles();
    if (c.pulls) {
      // One step turns a share `handling` (0.04 for car 0) of the 90 degrees.
      EXPECT_NEAR(e.y, 90 * 0.04f, 0.6f);
    } else {
      // A tiny turn to the left reads as just under 360, so both ends of the range count as no
      // turn.
      EXPECT_TRUE(e.y < 0.3f || e.y > 359.7f) << e.y;
    }
    EXPECT_TRUE(e.x < 0.3f || e.x > 359.7f) << "pitched by the assist: " << e.x;
    EXPECT_TRUE(e.z < 0.3f || e.z > 359.7f) << "rolled by the assist: " << e.z;
  }
  // A zero vector has no heading to turn toward. The stick is still fully right from the last
  // case, so only the missing direction holds the pull back.
  game.carManager->carInfo[0]->direction = Vector3::zero();  // no segment yet
  car->transform().setRotation(Quaternion::identity());
  frames(1);
  float yaw = car->transform().eulerAngles().y;
  EXPECT_TRUE(yaw < 0.3f || yaw > 359.7f) << "no direction, no pull: " << yaw;
}

TEST_F(CarInRace, SkidTrailsShowBehindTheRearWheelsWhileBraking) {
  simulate(3);
  player(*car).UpdateTorque(true);
  frames(1);
  ASSERT_TRUE(game.leftTrail->activeSelf());
  ASSERT_TRUE(game.rightTrail->activeSelf());
  Vector3 point, normal;
  // Fills `point` with the rear-left wheel's contact, from which the expected place of the right
  // trail is worked out.
  ASSERT_TRUE(car->wheelRL->getGroundHit(point, normal));
  // The rear-left wheel lays the right trail, 2 units ahead of its contact.
  Vector3 expected = point + car->transform().forward() * 2.0f;
  EXPECT_LT(Vector3::distance(game.rightTrail->transform().position(), expected), 0.6f);
  // The names are crossed: the right trail lies on the car's left side, at negative x, and the
  // left trail on its right.
  EXPECT_LT(game.rightTrail->transform().position().x, 0) << "on the car's left side";
  EXPECT_GT(game.leftTrail->transform().position().x, 0);
  player(*car).UpdateTorque(false);
  frames(1);
  EXPECT_FALSE(game.leftTrail->activeSelf());
  EXPECT_FALSE(game.rightTrail->activeSelf());
}

TEST_F(CarInRace, TrailsOfWheelsOffTheGroundStayHidden) {
  simulate(3);
  Vector3 at = car->transform().position();
  car->transform().setPosition({at.x, 30, at.z});  // in the air, still fast: braking, not reversing
  // The same braking shows both trails when the car is on the ground, so here only the missing
  // contact keeps them hidden.
  player(*car).UpdateTorque(true);
  frames(2);  // the wheels find no ground from the next physics step
  EXPECT_FALSE(game.leftTrail->activeSelf());
  EXPECT_FALSE(game.rightTrail->activeSelf());
}

// Keys, a game controller and the tilt give the same commands the touch buttons give.
#include <gtest/gtest.h>

#include "race/car_manager.h"
#include "vehicles/control_bindings.h"
#include "vehicle_fixture.h"

// Drives the player's car through simulated input and reads the result back from the car: steering
// axis, brake, torque and nitro. Each test fills an input frame, steps the scene so the car's
// controller reads it, then checks the car. The car settles for ten frames before runningForward
// releases its start brake, since no torque reaches the wheels until then. The pause test at the
// end needs no car and feeds the input frames directly.
class DriveKeys : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    makeMainCamera();
    sounds = &makeSoundManager(0.3f);
    car = &makePlayerCar();
    frames(10);
    car->runningForward();
  }
  SoundManager* sounds = nullptr;
  CarData* car = nullptr;
};

TEST_F(DriveKeys, SteeringComesFromKeysStickOrTilt) {
  const struct {
    KeyCode key;
    float stick, tilt, axis;
  } cases[] = {
      {KeyCode::RightArrow, 0, 0, 1},  {KeyCode::LeftArrow, 0, 0, -1},  {KeyCode::JoystickDpadRight, 0, 0, 1},
      {KeyCode::None, -0.6f, 0, -0.6f}, {KeyCode::None, 0, 0.3f, 0.3f},
      {KeyCode::LeftArrow, 0, 0.3f, -1},  // a key wins over the tilt
      {KeyCode::None, 0, 0, 0},
  };
  for (const auto& c : cases) {
    input = InputFrame{};
    // Ten frames are 0.2 s, more than the 0.15 s that full lock needs to recentre, so no steering
    // is left over from the last case.
    frames(10);  // back to the centre
    if (c.key != KeyCode::None) input.key(c.key) = true;
    input.leftStickX = c.stick;
    input.acceleration.x = c.tilt;
    frames(15);  // long enough for a key to reach full lock
    EXPECT_FLOAT_EQ(car->Axis(), c.axis) << static_cast<int>(c.key) << " " << c.stick << " " << c.tilt;
  }
}

TEST_F(DriveKeys, KeySteeringRampsInAndRecentresLikeAStick) {
  // 0.02 s frames: full lock takes 0.25 s, the way back 0.15 s.
  input.key(KeyCode::RightArrow) = true;
  frames(1);
  // One frame of 0.02 s out of the 0.25 s to full lock: 0.02 / 0.25 = 0.08. Six frames give 0.48,
  // and thirteen would give 1.04 but stop at 1.
  EXPECT_NEAR(car->Axis(), 0.08f, 1e-3f) << "a tap is a small correction";
  frames(5);
  EXPECT_NEAR(car->Axis(), 0.48f, 1e-3f);
  frames(7);
  EXPECT_FLOAT_EQ(car->Axis(), 1.0f);
  // Straight across to the other side: through the centre at the centring rate.
  input.key(KeyCode::RightArrow) = false;
  input.key(KeyCode::LeftArrow) = true;
  frames(5);
  // Five frames at the centring rate take off 0.67, so the axis is still about 0.33 to the right
  // although the left key is held.
  EXPECT_NEAR(car->Axis(), 1.0f - 5 * 0.02f / 0.15f, 1e-3f);
  input = InputFrame{};
  frames(8);
  EXPECT_FLOAT_EQ(car->Axis(), 0.0f) << "let go, it comes back to the centre";
  // The stick is already proportional: it steers as it is, at once.
  input.leftStickX = 0.7f;
  frames(1);
  EXPECT_FLOAT_EQ(car->Axis(), 0.7f);
}

TEST_F(DriveKeys, SensitivitySetsTheTiltDeadZone) {
  // The dead zone shrinks evenly from 0.5 at sensitivity 0, through 0.25 at 50, to none at 100. A
  // tilt exactly on the edge counts, and one past it is passed on whole, not measured from the
  // edge.
  const struct { float sensitivity, tilt, axis; } cases[] = {
      {100, 0.01f, 0.01f}, {100, -0.02f, -0.02f}, {0, 0.5f, 0.5f}, {0, 0.49f, 0}, {0, -0.5f, -0.5f}, {50, 0.2f, 0},
      {50, 0.25f, 0.25f},
  };
  for (const auto& c : cases) {
    settings().setSensitivity(c.sensitivity);
    // The car is still steered by its own controller; this one is built only for what its
    // constructor does to the shared dead zone.
    PlayerCarController fresh(*car);  // recomputes the class-wide dead zone
    input.acceleration.x = c.tilt;
    frames(1);
    EXPECT_FLOAT_EQ(car->Axis(), c.axis) << c.sensitivity << " " << c.tilt;
  }
}

TEST_F(DriveKeys, BrakeKeysHoldTheBrakeLikeTheTouchButton) {
  for (KeyCode key : {KeyCode::DownArrow, KeyCode::JoystickLeftTrigger}) {
    SCOPED_TRACE(static_cast<int>(key));
    // Nitro must be burning before the key goes down, or the check that braking ends it would
    // prove nothing. 50 is well above the 10 needed to start.
    car->setNitroBar(50);
    car->activateNitro(true);
    input = InputFrame{};
    input.key(key) = true;
    frames(1);
    EXPECT_TRUE(car->IsBrake());
    EXPECT_FALSE(car->IsNitroUsing()) << "pressing the brake ends nitro";
    EXPECT_TRUE(sounds->brake->isPlaying());
    frames(3);
    EXPECT_TRUE(car->IsBrake()) << "held";
    input.key(key) = false;
    frames(1);
    EXPECT_FALSE(car->IsBrake());
    EXPECT_FLOAT_EQ(car->Torque(), car->MaxTorque());
  }
}

TEST_F(DriveKeys, NitroKeysFireNitroOnPress) {
  for (KeyCode key : {KeyCode::Space, KeyCode::JoystickA}) {
    SCOPED_TRACE(static_cast<int>(key));
    car->activateNitro(false);
    car->setNitroBar(50);
    input = InputFrame{};
    // A frame with no key down lets the next one count as a fresh press.
    frames(1);
    input.key(key) = true;
    frames(1);
    EXPECT_TRUE(car->IsNitroUsing());
    // As with the touch button, the boost reaches the wheels when the key is let go.
    EXPECT_FLOAT_EQ(car->MaxTorque(), car->InitialMaxTorque() * CarData::NITRO_BOOST);
    input.key(key) = false;
    frames(1);
    EXPECT_FLOAT_EQ(car->Torque(), car->InitialMaxTorque() * CarData::NITRO_BOOST);
  }
}

TEST_F(DriveKeys, RebindingMovesACommandToItsNewKeyAndLeavesTheOtherColumn) {
  // These bindings are shared by the whole program, so the test changes them in place and puts the
  // defaults back at the end.
  ControlBindings& keys = ControlBindings::current();
  ASSERT_TRUE(keys.bind(DriveAction::SteerLeft, BindingColumn::Keyboard, KeyCode::A));
  ASSERT_TRUE(keys.bind(DriveAction::Brake, BindingColumn::Keyboard, KeyCode::S));
  const struct {
    KeyCode key;
    float axis;
    bool brake;
  } cases[] = {
      {KeyCode::A, -1, false},         {KeyCode::LeftArrow, 0, false},  // the old key is free
      {KeyCode::JoystickDpadLeft, -1, false},                          // the pad's is untouched
      {KeyCode::S, 0, true},           {KeyCode::DownArrow, 0, false},
  };
  for (const auto& c : cases) {
    input = InputFrame{};
    // Time for the steering to recentre and for the brake of the case before to be let go.
    frames(10);
    input.key(c.key) = true;
    frames(15);
    EXPECT_FLOAT_EQ(car->Axis(), c.axis) << static_cast<int>(c.key);
    EXPECT_EQ(car->IsBrake(), c.brake) << static_cast<int>(c.key);
  }
  keys = ControlBindings{};
}

TEST_F(DriveKeys, TheAutopilotsOverlayDrivesToo) {
  // The overlay is set apart from the test's own input, which stays empty here. It is also shared
  // state, so it has to be cleared before the test ends.
  Input::overlay().key(KeyCode::DownArrow) = true;
  Input::overlay().leftStickX = -0.4f;
  frames(1);
  EXPECT_TRUE(car->IsBrake());
  EXPECT_FLOAT_EQ(car->Axis(), -0.4f);
  Input::overlay() = InputFrame{};
  frames(1);
  EXPECT_FALSE(car->IsBrake());
}

TEST_F(DriveKeys, BrakeKeysSetTheCarManagersBrakeFlag) {
  Game game;  // stands in for the scene's race controller
  game.carManager = std::make_unique<CarManager>(&game, std::vector<GameObject*>{&car->gameObject()});
  player(*car).game = &game;
  input.key(KeyCode::DownArrow) = true;
  frames(1);
  EXPECT_TRUE(game.carManager->isBrake);
  input.key(KeyCode::DownArrow) = false;
  frames(1);
  EXPECT_FALSE(game.carManager->isBrake);
  // The game is local to this test and is gone before TearDown runs, so the controller must not
  // keep a pointer to it.
  player(*car).game = nullptr;
}

TEST(PauseKeys, EscapePOrStartReleasedAskForThePause) {
  Input::reset();
  for (KeyCode key : {KeyCode::Escape, KeyCode::P, KeyCode::JoystickStart}) {
    InputFrame held;
    held.key(key) = true;
    Input::beginFrame(held);
    EXPECT_FALSE(DriveInput::pauseReleased()) << "acts on release, as the back key";
    // The release is seen in just one frame: the first without the key. A second empty frame no
    // longer asks for the pause.
    Input::beginFrame(InputFrame{});
    EXPECT_TRUE(DriveInput::pauseReleased());
    Input::beginFrame(InputFrame{});
    EXPECT_FALSE(DriveInput::pauseReleased());
  }
  Input::reset();
}

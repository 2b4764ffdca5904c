// A car's front wheels turn into the curve it drives and its brake lights come on while it
// slows hard, whoever drives it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/world/car_motion_look.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {

// One row of the table. The speed blends evenly from speedAtStart to speedAtEnd over the run while
// the turn rate stays constant, so a row fixes the whole path of the car. HairpinAtWalkingPace, 3
// units/s at 90 degrees/s, is a circle of radius 3 / 1.57, about 1.9 units.
struct Drive {
  const char* name;
  float speedAtStart, speedAtEnd;  // units per second
  float turnDegreesPerSecond;      // positive turns right (clockwise seen from above)
  float expectedSteerSign;         // -1, 0 or 1
  bool expectBraking;
};

class CarMotionLookTest : public ::testing::TestWithParam<Drive> {
 protected:
  void SetUp() override { Engine::instance().resetAll(); }
  void TearDown() override { Engine::instance().resetAll(); }
};

// The car has no body and no driver: the test moves its transform by hand, so steering and brake
// lights can only come from the motion itself.
TEST_P(CarMotionLookTest, ShowsHowTheCarMoves) {
  const Drive& drive = GetParam();
  CarMotionLook* look = nullptr;
  GameObject* lamps = nullptr;
  Transform* knuckle = nullptr;
  Engine::instance().loadSceneNow("Test", [&](Scene& scene) {
    GameObject& car = scene.createObject("Car");
    GameObject& k = scene.createObject("Knuckle", &car.transform());
    GameObject& l = scene.createObject("BrakeLights", &car.transform());
    look = &car.addComponent<CarMotionLook>();
    look->frontLeftKnuckle = &k.transform();
    look->brakeLights = &l;
    knuckle = &k.transform();
    lamps = &l;
  });
  Transform& t = look->transform();
  // 100 steps of 0.02 s make a run of 2 s. HardStop therefore loses about 17.5 units/s each second
  // and GentleLift about 1.5, and the braking threshold has to lie between them.
  const float dt = 0.02f;
  for (int i = 0; i < 100; ++i) {
    // The share ends at 0.99, so a slowing car is still slowing on the last frame, when the lamps
    // are read.
    float share = static_cast<float>(i) / 100.0f;
    float speed = drive.speedAtStart + (drive.speedAtEnd - drive.speedAtStart) * share;
    t.setPosition(t.position() + t.forward() * (speed * dt));
    t.setRotation(Quaternion::euler(0, t.eulerAngles().y + drive.turnDegreesPerSecond * dt, 0));
    runFrame({}, dt);
  }
  const float steer = look->steerDegrees();
  // Multiplying by the expected sign lets one comparison serve both directions: a steer of -5 with
  // sign -1 gives 5, which passes.
  if (drive.expectedSteerSign == 0) EXPECT_NEAR(steer, 0, 0.5f) << drive.name;
  else EXPECT_GT(steer * drive.expectedSteerSign, 2.0f) << drive.name;
  EXPECT_LE(std::fabs(steer), CarMotionLook::MAX_STEER_DEGREES);
  // Euler angles may come back as 350 where the steer is -10; deltaAngle folds them to the signed
  // form before comparing.
  EXPECT_NEAR(Mathf::deltaAngle(0, knuckle->localEulerAngles().y), steer, 0.01f) << drive.name;
  EXPECT_EQ(lamps->activeSelf(), drive.expectBraking) << drive.name;
}

const Drive DRIVES[] = {
    {"Straight", 30, 30, 0, 0, false},
    {"RightHander", 30, 30, 40, 1, false},
    {"LeftHander", 30, 30, -40, -1, false},
    {"HairpinAtWalkingPace", 3, 3, 90, 1, false},  // steer is clamped, not wild
    {"HardStop", 40, 5, 0, 0, true},
    {"GentleLift", 30, 27, 0, 0, false},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drives, CarMotionLookTest, ::testing::ValuesIn(DRIVES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

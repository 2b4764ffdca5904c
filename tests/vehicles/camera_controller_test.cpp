// The race camera: the countdown fly-through, the chase behind the target and the shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "race/path.h"
#include "platform/physics/collider.h"
#include "vehicles/camera_controller.h"
#include "vehicles/car_box.h"
#include "vehicles/effect_controller.h"
#include "vehicles/vehicle_layers.h"
#include "vehicle_fixture.h"

// Compares the race camera's position and view with places worked out from the target's pose.
// SetUp puts a CameraController on the main camera and makes a target that stays at (10, 0, 10)
// until a test moves it or gives it a velocity. A test then sets a target or a path, steps frames
// and measures: the chase belongs to the running race, the fly-through to GAME_STATE::START. The
// time scale is shared by the whole program, so tests that change it set it to 1 again before they
// end.
class RaceCamera : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Camera& camera = makeMainCamera();
    controller = &camera.gameObject().addComponent<CameraController>();
    target = &scene().createObject("Player");
    target->transform().setPosition({10, 0, 10});
    body = &target->addComponent<Rigidbody>();
    // This fixture makes no ground, so with gravity on the target would fall away during the test.
    body->setUseGravity(false);
  }
  Transform& cam() { return controller->transform(); }
  // Where the chase puts the camera for the target's pose and the camera's smoothed yaw.
  Vector3 chasePosition(float yaw) {
    // With the target at (10, 0, 10), yaw 0 gives (10, 1, 5) and yaw 90, where forward is +x,
    // gives (5, 1, 10). The yaw is passed in because the camera's smoothed angle lags behind the
    // target's own.
    return target->transform().position() - Quaternion::euler(0, yaw, 0) * Vector3::forward() * 5.0f + Vector3(0, 1, 0);
  }

  CameraController* controller = nullptr;
  GameObject* target = nullptr;
  Rigidbody* body = nullptr;
};

TEST_F(RaceCamera, SetTargetMessageJumpsToTheCar) {
  // The message carries a Transform here and a GameObject further down; the controller must accept
  // both.
  EXPECT_TRUE(controller->gameObject().sendMessage("setTarget", &target->transform()));
  EXPECT_EQ(controller->Target(), &target->transform());
  // No frame has run yet: setting the target moves the camera at once, on to the car's very
  // position. The chase distance comes with the next frame.
  EXPECT_EQ(cam().position(), target->transform().position());
  GameObject& other = scene().createObject("Enemy_2");
  other.transform().setPosition({-3, 0, 4});
  controller->gameObject().sendMessage("setTarget", &other);
  EXPECT_EQ(controller->Target(), &other.transform());
}

TEST_F(RaceCamera, ChasesFiveBehindAndOneAboveLookingAtTheCar) {
  controller->setTarget(&target->transform());
  frames(1);
  EXPECT_LT(Vector3::distance(cam().position(), Vector3(10, 1, 5)), 1e-4f);
  Vector3 toTarget = (target->transform().position() - cam().position()).normalized();
  // A dot product of 0.9999 between unit vectors allows an error of about 0.8 degrees.
  EXPECT_GT(Vector3::dot(cam().forward(), toTarget), 0.9999f);
  body->setVelocity({0, 0, 15});  // below the shake speed
  simulate(1);
  EXPECT_LT(Vector3::distance(cam().position(), chasePosition(0)), 1e-3f) << "follows";
}

TEST_F(RaceCamera, YawFollowsTheShortWayAcross360) {
  target->transform().setEulerAngles({0, 350, 0});
  controller->setTarget(&target->transform());
  controller->rotationDamping = 1000;  // settle at once
  // At 0.02 s a frame, a damping of 1000 gives a fraction far above 1, so the yaw arrives at 350
  // and the real check starts from a known angle.
  frames(2);
  ASSERT_NEAR(controller->CurrentRotationAngle(), 350, 0.01f);
  controller->rotationDamping = 3;
  target->transform().setEulerAngles({0, 10, 0});
  frames(1);
  // 3 per second over one 0.02 s frame: 6 % of the 20 degrees, forward across 360.
  float yaw = cam().eulerAngles().y;
  // The frame should bring the yaw from 350 to 351.2. deltaAngle keeps the sign, so turning the
  // long way, 340 degrees backwards, would give a negative result and fail.
  EXPECT_NEAR(Mathf::deltaAngle(350, yaw), 20 * 0.06f, 0.01f);
}

TEST_F(RaceCamera, ALongFrameSnapsBehindTheCar) {
  controller->setTarget(&target->transform());
  frames(1);
  target->transform().setEulerAngles({0, 90, 0});
  controller->rotationDamping = 20;  // 20 x 0.05 s: the fraction reaches 1
  frames(1, 0.05f);
  EXPECT_NEAR(Mathf::deltaAngle(cam().eulerAngles().y, 90), 0, 0.01f);
  // For a car at (10, 0, 10) facing +x this is (5, 1, 10), reached in a single frame.
  EXPECT_LT(Vector3::distance(cam().position(), chasePosition(90)), 1e-3f);
}

TEST_F(RaceCamera, ShakesOnlyAboveTwentyAtFullTimeScale) {
  // The speed of 20 itself does not shake, only what lies above it. The last case is fast enough,
  // but slowed time keeps it still.
  const struct { float speed, timeScale; bool shakes; } cases[] = {
      {20, 1, false}, {25, 1, true}, {60, 1, true}, {60, 0.2f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    target->transform().setPosition({0, 0, 0});
    target->transform().setRotation(Quaternion::identity());
    body->setVelocity(Vector3::zero());
    controller->setTarget(&target->transform());
    // Each case starts with two frames at full time scale behind a standing car, so that neither
    // the last case's speed nor an unfinished approach is taken for shaking.
    Time::setTimeScale(1);
    frames(2);
    Time::setTimeScale(c.timeScale);
    body->setVelocity({0, 0, c.speed});
    float largest = 0;
    // The largest of five offsets is kept, so one small offset does not decide the result.
    for (int i = 0; i < 5; ++i) {
      frames(1);
      largest = std::max(largest, Vector3::distance(cam().position(), chasePosition(controller->CurrentRotationAngle())));
    }
    if (c.shakes) {
      EXPECT_GT(largest, 1e-3f);
      // The shake grows with speed: the limit is 0.0085 at speed 25 and 0.019 at 60, of which
      // 0.001 is tolerance.
      EXPECT_LE(largest, 0.0003f * c.speed + 1e-3f);
    } else {
      EXPECT_LT(largest, 1e-4f);
    }
  }
  Time::setTimeScale(1);
}

TEST_F(RaceCamera, PausedRaceHoldsTheCameraStill) {
  controller->setTarget(&target->transform());
  frames(1);
  Vector3 held = cam().position();
  Game::gameState = GAME_STATE::PAUSE;
  Time::setTimeScale(0);
  // Far above the shake speed, so a camera that holds still here neither follows nor shakes.
  body->setVelocity({0, 0, 50});
  frames(5);
  EXPECT_LT(Vector3::distance(cam().position(), held), 1e-4f);
  Time::setTimeScale(1);
}

TEST_F(RaceCamera, CountdownFlyThroughFollowsThePathAndLoops) {
  Game::gameState = GAME_STATE::START;
  GameObject& pathObject = scene().createObject("CameraPath");
  Path& path = pathObject.addComponent<Path>();
  path.waypointList = {Waypoint({0, 5, 0}), Waypoint({4, 5, 0}), Waypoint({4, 5, 4})};
  controller->path = &path;
  controller->speed = 10;
  frames(1);
  EXPECT_EQ(cam().position(), Vector3(0, 5, 0)) << "starts on its waypoint";
  // The first waypoint counts as reached in the frame that puts the camera on it, so the target
  // index is already 1 while the position is still that of waypoint 0.
  EXPECT_EQ(controller->CurrentWaypoint(), 1) << "reached: no move this frame";
  frames(5);
  EXPECT_NEAR(cam().position().x, 1.0f, 1e-4f);  // 10 units/s for 0.1 s
  auto framesUntilWaypoint = [&](int index) {
    int n = 0;
    // The limit of 100 frames makes a camera that never arrives fail the test instead of hanging
    // it.
    while (controller->CurrentWaypoint() != index && n < 100) {
      frames(1);
      ++n;
    }
    return n;
  };
  // Within reach (radius 1) of (4, 5, 0) after 2 more units.
  EXPECT_NEAR(framesUntilWaypoint(2), 11, 1);
  EXPECT_LT(framesUntilWaypoint(0), 100) << "the path is a loop";
}

TEST_F(RaceCamera, EffectFollowsTheCarAcrossTheGroundAtItsOwnHeight) {
  GameObject& effect = scene().createObject("Rain");
  effect.transform().setPosition({0, 40, 0});
  effect.addComponent<EffectController>().cameraController = controller;
  controller->setTarget(&target->transform());
  frames(1);
  // x and z are taken from the car, while the effect keeps the height of 40 it was placed at.
  EXPECT_EQ(effect.transform().position(), Vector3(10, 40, 10));
  Game::gameState = GAME_STATE::START;
  target->transform().setPosition({30, 0, 30});
  frames(1);
  EXPECT_EQ(effect.transform().position(), Vector3(10, 40, 10)) << "only while the race runs";
}

TEST_F(RaceCamera, TheChaseCameraPullsInFrontOfWhatWouldHideTheCarThenEasesBackOut) {
  // A building's wall and an opponent's car, each in turn between the car and the camera.
  const struct { const char* what; int layer; Vector3 centre, size; } blockers[] = {
      {"Building", VehicleLayers::SCENERY, {10, 2, 7}, {20, 8, 1}},
      {"Enemy_1", VehicleLayers::ENEMY_CAR, {10, 0.5f, 6}, {1.8f, 1.4f, 4.2f}},
  };
  controller->setTarget(&target->transform());
  for (const auto& b : blockers) {
    SCOPED_TRACE(b.what);
    GameObject& blocker = scene().createObject(b.what);
    blocker.setLayer(b.layer);
    blocker.transform().setPosition(b.centre);
    blocker.addComponent<BoxCollider>(Vector3::zero(), b.size);
    frames(2);
    // The wall's face is at z = 7 + 0.5 = 7.5, the opponent's at 6 + 2.1 = 8.1. Both lie between
    // the car at 10 and the usual camera place at 5, so the camera has to come forward past them.
    const float near = b.centre.z + b.size.z * 0.5f;  // the blocker's face toward the car
    EXPECT_GT(cam().position().z, near + 0.3f) << "behind it: the view of the car is hidden";
    Vector3 toTarget = (target->transform().position() - cam().position()).normalized();
    EXPECT_GT(Vector3::dot(cam().forward(), toTarget), 0.999f) << "still looks at the car";
    destroy(blocker);
    frames(1);
    // One frame after the blocker is gone the camera must still be in front of where it stood; a
    // jump would put it straight back at z = 5.
    EXPECT_GT(cam().position().z, near) << "eases out, never jumps back";
    simulate(1.5f);
    EXPECT_LT(Vector3::distance(cam().position(), Vector3(10, 1, 5)), 1e-3f) << "back at its distance";
  }
}

TEST_F(RaceCamera, ACarTuckedInBehindIsLookedOverNotPulledIntoThePlayersCar) {
  target->addComponent<BoxCollider>(Vector3(0, 0.5f, 0), Vector3(1.8f, 1.2f, 4.2f));
  GameObject& opponent = scene().createObject("Enemy_1");
  opponent.setLayer(VehicleLayers::ENEMY_CAR);
  // The opponent's box reaches from z 3.2 to 7.4 and from y 0 to 1.4, so the usual camera place
  // (10, 1, 5) lies inside it. The gap up to the player's tail at 7.9 is too narrow to pull into,
  // which leaves only the way up.
  opponent.transform().setPosition({10, 0, 5.3f});  // its nose half a unit off the car's tail
  opponent.addComponent<BoxCollider>(Vector3(0, 0.7f, 0), Vector3(1.8f, 1.4f, 4.2f));
  controller->setTarget(&target->transform());
  frames(2);
  EXPECT_FALSE(CarBox::of(*target)->contains(cam().position())) << "inside the player's car";
  EXPECT_FALSE(CarBox::of(opponent)->contains(cam().position())) << "inside the opponent";
  EXPECT_GT(cam().position().y, 1.5f) << "not over the car behind";
  Vector3 toTarget = (target->transform().position() - cam().position()).normalized();
  EXPECT_GT(Vector3::dot(cam().forward(), toTarget), 0.999f) << "still looks at the car";
}

TEST_F(RaceCamera, TheFlyThroughPassesOverABuildingInItsWay) {
  Game::gameState = GAME_STATE::START;
  GameObject& building = scene().createObject("Building");
  building.setLayer(VehicleLayers::SCENERY);
  // The building covers x 15 to 25 and z -5 to 5 and is 20 high, while the straight path at height
  // 5 leads right through it.
  building.transform().setPosition({20, 10, 0});
  building.addComponent<BoxCollider>(Vector3::zero(), Vector3(10, 20, 10));
  Path& path = scene().createObject("CameraPath").addComponent<Path>();
  path.waypointList = {Waypoint({0, 5, 0}), Waypoint({40, 5, 0})};
  controller->path = &path;
  controller->speed = 20;
  frames(1);
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    const Vector3 p = cam().position();
    // The height matters only over the building's footprint; before and after it the camera may
    // fly low.
    if (std::fabs(p.x - 20) < 5 && std::fabs(p.z) < 5) {
      EXPECT_GT(p.y, 20.0f) << "inside the building at x " << p.x;
    }
    highest = std::max(highest, p.y);
  }
  // Without this a camera that went round the side would pass, because the check inside the loop
  // would never run.
  EXPECT_GT(highest, 20.0f);
  EXPECT_GT(cam().position().x, 30.0f) << "went on past it";
}

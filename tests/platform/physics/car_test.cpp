// A four-wheeled car on flat ground: the arcade handling the race relies on. The race drives
// the two rear wheels with 530..1450 N·m (×1.5 with nitro), brakes them with twice that and
// caps the speed itself at 61..97 units/s; steering is 3..10 degrees.
#include <cmath>

#include "physics_fixture.h"

namespace {
float yawDegrees(const Transform& t) {
  Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}
}  // namespace

class CarTest : public PhysicsTest {
 protected:
  // A car settled on the ground at the origin, facing +z.
  TestCar settledCar() {
    ground();
    TestCar c = car(Vector3(0, 0.3f, 0));
    seconds(1.0f);
    return c;
  }
};

TEST_F(CarTest, SettlesOnItsWheels) {
  TestCar c = settledCar();
  for (WheelCollider* w : {c.fl, c.fr, c.rl, c.rr}) {
    EXPECT_TRUE(w->isGrounded());
    Vector3 point, normal;
    ASSERT_TRUE(w->getGroundHit(point, normal));
    EXPECT_NEAR(point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(normal.y, 1.0f, 1e-4f);
    // The four wheels share the weight: 1500 kg × g.
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_NEAR(hit.force, 1500 * 9.81f / 4, 150.0f);
    // The visible wheel sits on the ground.
    Vector3 pos;
    Quaternion rot;
    w->getWorldPose(pos, rot);
    EXPECT_NEAR(pos.y, w->radius(), 0.01f);
  }
  EXPECT_LT(c.speed(), 0.05f);
  EXPECT_GT(c.transform().up().y, 0.9999f);
}

struct TorqueCase {
  float torque;       // N·m on each rear wheel
  float minSpeed;     // units/s after 4 s
  float maxSpeed;
};

TEST_F(CarTest, MotorTorqueGivesArcadeAcceleration) {
  // 600 N·m: about 45 units/s after four seconds, 60 in under six.
  for (TorqueCase tc : {TorqueCase{530, 35, 45}, TorqueCase{600, 40, 50}, TorqueCase{950, 60, 80}}) {
    SCOPED_TRACE(tc.torque);
    SetUp();
    TestCar c = settledCar();
    c.drive(tc.torque);
    seconds(4.0f);
    EXPECT_GE(c.speed(), tc.minSpeed);
    EXPECT_LE(c.speed(), tc.maxSpeed);
    // Straight ahead along +z, no pull to either side.
    EXPECT_GT(c.body->velocity().z, 0.99f * c.speed());
    EXPECT_NEAR(c.transform().position().x, 0.0f, 0.05f);
    EXPECT_GT(c.rl->rpm(), 0.0f);
  }
}

TEST_F(CarTest, BrakeStopsTheCarAndNeverReverses) {
  TestCar c = settledCar();
  c.drive(600);
  seconds(4.0f);
  ASSERT_GT(c.speed(), 40.0f);
  c.drive(0);
  c.brake(1200);
  steps(5);
  // Hard braking locks the rear wheels: they slide and stop turning.
  EXPECT_TRUE(c.rl->isSkidding());
  EXPECT_EQ(c.rl->rpm(), 0.0f);
  seconds(4.0f);
  EXPECT_LT(c.speed(), 10.0f);
  seconds(2.0f);
  EXPECT_LT(c.speed(), 0.2f);
  EXPECT_GT(c.body->velocity().z, -0.05f);
  EXPECT_NEAR(yawDegrees(c.transform()), 0.0f, 1.0f);
}

TEST_F(CarTest, SteeringTurnsTheWaySteered) {
  for (float steer : {8.0f, -8.0f}) {
    SCOPED_TRACE(steer);
    SetUp();
    TestCar c = settledCar();
    c.drive(600);
    seconds(1.5f);
    c.steer(steer);
    seconds(1.5f);
    // Positive steer is to the right, toward +x.
    EXPECT_GT(c.transform().position().x * Mathf::sign(steer), 2.0f);
    EXPECT_GT(yawDegrees(c.transform()) * Mathf::sign(steer), 20.0f);
    EXPECT_GT(c.transform().up().y, 0.98f);
  }
}

TEST_F(CarTest, FrozenRollAndPitchKeepTheCarUprightInAHardTurn) {
  TestCar c = settledCar();
  c.body->setConstraints(80);
  EXPECT_EQ(c.body->constraints(), RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
  c.body->setVelocity(Vector3(0, 0, 60));
  c.drive(1450);
  c.steer(10);
  float lowestUp = 1;
  for (int i = 0; i < 200; ++i) {
    steps(1);
    lowestUp = std::min(lowestUp, c.transform().up().y);
  }
  EXPECT_GT(lowestUp, 0.9999f);
  EXPECT_GT(std::fabs(yawDegrees(c.transform())), 45.0f);
  EXPECT_EQ(c.body->angularVelocity().x, 0.0f);
  EXPECT_EQ(c.body->angularVelocity().z, 0.0f);
}

TEST_F(CarTest, ArcadeGripHoldsAHardTurnUpright) {
  // No rotation constraints, as on the open maps: 8 degrees of steering and 600 N·m from 30 units/s on.
  TestCar c = settledCar();
  c.body->setVelocity(Vector3(0, 0, 30));
  c.drive(600);
  c.steer(8);
  auto heading = [&]() { Vector3 v = c.body->velocity(); return std::atan2(v.x, v.z) * Mathf::Rad2Deg; };
  float lowestUp = 1;
  seconds(1.0f);
  const float headingBefore = heading();
  for (int i = 0; i < 50; ++i) {
    steps(1);
    lowestUp = std::min(lowestUp, c.transform().up().y);
  }
  EXPECT_GT(lowestUp, 0.95f);
  // Sideways acceleration over the last second (speed × how fast the path turns) is well past a
  // road tyre's 1 g, within the tyres' 4.5 g.
  const float turnRate = std::fabs(Mathf::deltaAngle(headingBefore, heading())) * Mathf::Deg2Rad;
  const float lateral = c.speed() * turnRate;
  EXPECT_GT(lateral, 2.5f * 9.81f);
  EXPECT_LT(lateral, 4.6f * 9.81f);
}

TEST_F(CarTest, KerbAtSpeedDoesNotFlipTheCar) {
  TestCar c = settledCar();
  // A 0.2 high, 1.5 wide kerb under the left wheels, from z = 30 on.
  GameObject& kerb = scene().createObject("Kerb");
  kerb.addComponent<BoxCollider>(Vector3(-1.2f, 0.1f, 130), Vector3(1.5f, 0.2f, 200));
  c.body->setVelocity(Vector3(0, 0, 40));
  c.drive(600);
  float lowestUp = 1;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    lowestUp = std::min(lowestUp, c.transform().up().y);
  }
  EXPECT_GT(c.transform().position().z, 100.0f);
  Vector3 point, normal;
  ASSERT_TRUE(c.fl->getGroundHit(point, normal));
  EXPECT_NEAR(point.y, 0.2f, 0.01f);  // riding on the kerb
  EXPECT_LT(lowestUp, 0.9999f);
  EXPECT_GT(lowestUp, 0.9f);
  EXPECT_TRUE(c.fl->isGrounded() && c.fr->isGrounded() && c.rl->isGrounded() && c.rr->isGrounded());
}

TEST_F(CarTest, VisibleWheelSteersAndSpins) {
  TestCar c = settledCar();
  c.steer(10);
  Vector3 pos;
  Quaternion rot;
  c.fl->getWorldPose(pos, rot);
  Vector3 axle = rot * Vector3::right();
  EXPECT_NEAR(std::atan2(-axle.z, axle.x) * Mathf::Rad2Deg, 10.0f, 0.5f);
  c.steer(0);
  c.drive(600);
  c.rl->getWorldPose(pos, rot);
  Quaternion before = rot;
  steps(3);
  c.rl->getWorldPose(pos, rot);
  // Rolling forward turns the wheel about its own x axis.
  EXPECT_GT(Quaternion::angle(before, rot), 1.0f);
  Vector3 axleNow = rot * Vector3::right();
  EXPECT_NEAR(axleNow.x, 1.0f, 1e-3f);
}

TEST_F(CarTest, DisabledWheelsLetTheBodyDown) {
  TestCar c = settledCar();
  float riding = c.transform().position().y;
  for (WheelCollider* w : {c.fl, c.fr, c.rl, c.rr}) w->setEnabled(false);
  seconds(1.0f);
  EXPECT_FALSE(c.rl->isGrounded());
  // Now the body box (0.4 above the car's origin) rests on the ground.
  EXPECT_NEAR(c.transform().position().y, -0.4f, 0.05f);
  EXPECT_LT(c.transform().position().y, riding - 0.3f);
}

TEST_F(CarTest, SameInputsGiveTheSameDrive) {
  auto run = [&]() {
    SetUp();
    TestCar c = settledCar();
    c.drive(900);
    seconds(2.0f);
    c.steer(6);
    seconds(1.0f);
    c.drive(0);
    c.brake(1800);
    seconds(1.0f);
    return std::make_pair(c.transform().position(), c.transform().rotation());
  };
  auto first = run();
  auto second = run();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

/*
 * Resets the engine around each test and loads an empty scene, which the test fills through
 * ground() and car(). Time moves only when the test calls steps() or seconds(), which run whole
 * engine frames of fixed length, so results do not depend on the clock. A TestCar steers with its
 * front wheels and drives and brakes with its rear ones. A ContactLog added to an object records
 * the contact callbacks that arrive during those frames.
 */
#pragma once
// A fresh scene per test with a flat ground, and a small car builder shaped like the race's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

// Holds plain pointers to objects that live in the scene and owns none of them, so it must not be
// used after the scene is reset or replaced. car() fills in every pointer; on a default TestCar
// the methods would dereference null.
struct TestCar {
  GameObject* root = nullptr;
  Rigidbody* body = nullptr;
  WheelCollider* fl = nullptr;
  WheelCollider* fr = nullptr;
  WheelCollider* rl = nullptr;
  WheelCollider* rr = nullptr;
  // Torque goes to each rear wheel in full, so drive(100) puts 200 on the axle. The setting is not
  // cleared here after a step.
  void drive(float torque) {
    rl->setMotorTorque(torque);
    rr->setMotorTorque(torque);
  }
  void brake(float torque) {
    rl->setBrakeTorque(torque);
    rr->setBrakeTorque(torque);
  }
  void steer(float degrees) {
    fl->setSteerAngle(degrees);
    fr->setSteerAngle(degrees);
  }
  float speed() const { return body->velocity().magnitude(); }
  Transform& transform() const { return root->transform(); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("PhysicsTest", nullptr);
  }
  void TearDown() override { Engine::instance().resetAll(); }
  Scene& scene() { return Engine::instance().scene(); }
  // One frame of 0.02 s is one physics step.
  void steps(int n) {
    for (int i = 0; i < n; ++i) runFrame({}, 0.02f);
  }
  // Adding a half rounds to the nearest step: 0.035 s is 1.75 steps and runs 2, where a plain cast
  // would run 1.
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }

  // A slab whose top is y = 0.
  GameObject& ground(int layer = 0) {
    GameObject& g = scene().createObject("Ground");
    g.setLayer(layer);
    g.addComponent<BoxCollider>(Vector3(0, -0.5f, 0), Vector3(4000, 1, 4000));
    return g;
  }

  // 1500 kg, 1.8 × 0.8 × 4.2 body, wheels of radius 0.35 on 0.3 of travel, 2.7 wheelbase.
  TestCar car(const Vector3& position, float yawDegrees = 0) {
    TestCar c;
    c.root = &scene().createObject("Car");
    c.root->transform().setPosition(position);
    c.root->transform().setRotation(Quaternion::euler(0, yawDegrees, 0));
    c.root->setLayer(11);
    GameObject& shell = scene().createObject("Body", &c.root->transform());
    shell.addComponent<BoxCollider>(Vector3(0, 0.8f, 0), Vector3(1.8f, 0.8f, 4.2f));
    c.body = &c.root->addComponent<Rigidbody>();
    c.body->setMass(1500);
    c.body->setCenterOfMass(Vector3(0, 0.3f, 0));
    auto wheel = [&](const char* name, float x, float z) {
      GameObject& w = scene().createObject(name, &c.root->transform());
      // The position is local to the car's root, so the wheels follow its place and yaw. The z
      // values of 1.35 and -1.35 give the wheelbase of 2.7.
      w.transform().setLocalPosition(Vector3(x, 0.5f, z));
      return &w.addComponent<WheelCollider>();
    };
    c.fl = wheel("FL", -0.8f, 1.35f);
    c.fr = wheel("FR", 0.8f, 1.35f);
    c.rl = wheel("RL", -0.8f, -1.35f);
    c.rr = wheel("RR", 0.8f, -1.35f);
    return c;
  }
};

// Writes every contact notification of its object as a line.
class ContactLog : public Component {
 public:
  std::vector<std::string> lines;
  // Trigger callbacks add to lines only, so an index into lines matches one here only while no
  // trigger has fired.
  std::vector<Collision> collisions;
  void onTriggerEnter(Collider& other) override { lines.push_back("triggerEnter " + other.gameObject().name()); }
  void onTriggerExit(Collider& other) override { lines.push_back("triggerExit " + other.gameObject().name()); }
  void onCollisionEnter(const Collision& c) override { record("enter", c); }
  void onCollisionStay(const Collision& c) override { record("stay", c); }
  void onCollisionExit(const Collision& c) override { record("exit", c); }
  // Counts whole lines that match exactly, such as "enter Ground"; part of a line does not count.
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }

 private:
  void record(const char* what, const Collision& c) {
    lines.push_back(std::string(what) + " " + c.gameObject().name());
    collisions.push_back(c);
  }
};

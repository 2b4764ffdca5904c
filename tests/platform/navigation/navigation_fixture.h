/*
 * Gives navigation tests an empty scene, a road and agents to put on it. SetUp resets the engine,
 * loads a scene and starts collecting log lines; TearDown removes the listener and resets again. A
 * test builds the mesh from ringRoad first, then places agents at onRing points of the same
 * radius, sets destinations and runs frames.
 */
#pragma once
// A fresh scene per test, and a ring road to drive agents around.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/navigation_world.h"

// A flat ring road around the origin: centre radius, width, segments.
inline NavMeshBuildInput ringRoad(float radius, float width, int segments) {
  NavMeshBuildInput in;
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * Mathf::PI * i / segments;
    Vector3 dir(std::cos(a), 0, std::sin(a));
    // Vertices go in pairs, inner edge at even indices and outer at odd, which the index loop
    // below relies on. Radius 150 and width 24 give edges at 138 and 162.
    in.vertices.push_back(dir * (radius - width / 2));
    in.vertices.push_back(dir * (radius + width / 2));
  }
  for (int i = 0; i < segments; ++i) {
    auto inner0 = static_cast<std::uint32_t>(2 * i), outer0 = inner0 + 1;
    // The modulo closes the ring: with 96 segments, i = 95 joins vertices 190 and 191 to 0 and 1.
    auto inner1 = static_cast<std::uint32_t>(2 * ((i + 1) % segments)), outer1 = inner1 + 1;
    // Both triangles wind so that their normals point up, +y.
    in.indices.insert(in.indices.end(), {inner0, inner1, outer0, outer0, inner1, outer1});
  }
  // The race's opponents: radius 2.5, height 3.
  in.settings.agentRadius = 2.5f;
  in.settings.agentHeight = 3.0f;
  in.settings.agentClimb = 0.6f;
  return in;
}

// A point on the ring's centre line, angle in degrees.
inline Vector3 onRing(float radius, float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  return {radius * std::cos(a), 0, radius * std::sin(a)};
}

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("NavigationTest", nullptr);
    // The lambda holds this, so TearDown must remove it before the fixture dies.
    listener_ = Debug::addListener([this](std::string_view line) { log.emplace_back(line); });
    Debug::setEcho(false);
  }
  void TearDown() override {
    Debug::removeListener(listener_);
    Debug::setEcho(true);
    Engine::instance().resetAll();
  }
  Scene& scene() { return Engine::instance().scene(); }
  NavigationWorld& nav() { return scene().system<NavigationWorld>(); }
  void frame(float dt = 0.02f) { runFrame({}, dt); }
  NavMeshAgent& agent(const std::string& name, const Vector3& at, float speed) {
    GameObject& o = scene().createObject(name);
    // Placed before the component is added, so the agent finds its object already in position.
    o.transform().setPosition(at);
    auto& a = o.addComponent<NavMeshAgent>();
    a.setSpeed(speed);
    a.setAcceleration(60);
    a.setRadius(2.5f);
    a.setHeight(3);
    a.setAngularSpeed(720);
    a.setAutoBraking(false);
    return a;
  }
  bool logged(const std::string& part) const {
    for (auto& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> log;

 private:
  int listener_ = 0;
};

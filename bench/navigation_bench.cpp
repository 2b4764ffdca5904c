// Navigation budgets: building the mesh of a 4 km loop (60 ms; about 35 ms on the shared
// development machine), reading the same mesh back from the disk cache (5 ms), and one crowd
// update of six agents with the player's car as an obstacle (0.05 ms). The crowd moves once
// per 0.02 s fixed step, so a race spends at most 2.5 ms of each second in it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/navigation_world.h"

namespace {

constexpr float kRing = 637.0f;  // a 4 km loop
constexpr float kWidth = 24.0f;

// Builds a closed, flat ribbon of 1024 segments. Each angle adds an inner vertex at an even index
// and an outer one at the next odd index, giving 2048 vertices and 2048 triangles. The radius
// swings between 597 and 677 in five whole waves, so the ends meet without a step.
NavMeshBuildInput loop() {
  NavMeshBuildInput in;
  const int segments = 1024;
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * Mathf::PI * i / segments;
    // A wavy loop, so the road bends both ways.
    float r = kRing + 40.0f * std::sin(5 * a);
    Vector3 dir(std::cos(a), 0, std::sin(a));
    in.vertices.push_back(dir * (r - kWidth / 2));
    in.vertices.push_back(dir * (r + kWidth / 2));
  }
  for (int i = 0; i < segments; ++i) {
    auto i0 = static_cast<std::uint32_t>(2 * i), o0 = i0 + 1;
    // The modulo closes the ring: for i = 1023 the pair 2046, 2047 is joined to 0, 1 instead of
    // running past the last vertex. Both triangles are wound to face up (+Y), so keep the index
    // order.
    auto i1 = static_cast<std::uint32_t>(2 * ((i + 1) % segments)), o1 = i1 + 1;
    in.indices.insert(in.indices.end(), {i0, i1, o0, o0, i1, o1});
  }
  in.settings.agentRadius = 2.5f;
  in.settings.agentHeight = 3.0f;
  in.settings.agentClimb = 0.6f;
  return in;
}

// A point on the centre line of loop(), by angle in degrees. The radius formula must stay the same
// as the one there, or starts and destinations land off the road. Negative angles simply wrap
// round.
Vector3 onLoop(float degrees) {
  float a = degrees * Mathf::Deg2Rad;
  float r = kRing + 40.0f * std::sin(5 * a);
  return {r * std::cos(a), 0, r * std::sin(a)};
}

void NavMeshBuildOfA4kmLoop(benchmark::State& state) {
  NavMeshBuildInput input = loop();
  Engine::instance().reset();
  Engine::instance().loadSceneNow("Bench", nullptr);
  NavigationWorld& nav = Engine::instance().scene().system<NavigationWorld>();
  for (auto _ : state) {
    // Inside the loop, so that a mesh cached by the pass before cannot stand in for a build.
    NavigationWorld::clearCache();
    benchmark::DoNotOptimize(nav.build(input));
  }
  Engine::instance().reset();
}
BENCHMARK(NavMeshBuildOfA4kmLoop)->Unit(benchmark::kMillisecond);

void NavMeshLoadOfA4kmLoopFromDisk(benchmark::State& state) {
  NavMeshBuildInput input = loop();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "circuitsix-navigation-bench";
  std::filesystem::remove_all(folder);
  NavigationWorld::setCacheDirectory(folder.string());
  Engine::instance().reset();
  Engine::instance().loadSceneNow("Bench", nullptr);
  NavigationWorld& nav = Engine::instance().scene().system<NavigationWorld>();
  NavigationWorld::clearCache();
  nav.build(input);  // writes the file
  for (auto _ : state) {
    NavigationWorld::clearCache();
    benchmark::DoNotOptimize(nav.build(input));
  }
  // A cache miss still ends in a usable mesh, so this flag is what tells a timed read from a timed
  // build. It speaks for the last pass.
  if (!nav.lastBuildWasLoaded()) state.SkipWithError("the mesh was built, not read back");
  NavigationWorld::setCacheDirectory("");
  std::filesystem::remove_all(folder);
  Engine::instance().reset();
}
BENCHMARK(NavMeshLoadOfA4kmLoopFromDisk)->Unit(benchmark::kMillisecond);

void CrowdUpdateOfSixAgents(benchmark::State& state) {
  Engine::instance().reset();
  Engine::instance().loadSceneNow("Bench", nullptr);
  Scene& scene = Engine::instance().scene();
  NavigationWorld& nav = scene.system<NavigationWorld>();
  nav.build(loop());
  // Legs of 120 degrees make driving on shorter than turning back (240 degrees), even for an agent
  // that switches 30 units early.
  const Vector3 points[3] = {onLoop(120), onLoop(240), onLoop(0)};
  std::vector<NavMeshAgent*> agents;
  std::vector<int> next;
  for (int i = 0; i < 6; ++i) {
    GameObject& o = scene.createObject("Enemy");
    o.transform().setPosition(onLoop(-1.0f * i));
    auto& a = o.addComponent<NavMeshAgent>();
    a.setSpeed(140.0f - 7 * i);
    a.setAcceleration(80);
    a.setAngularSpeed(720);
    a.setRadius(2.5f);
    a.setHeight(3);
    a.setAutoBraking(false);
    a.setDestination(points[0]);
    agents.push_back(&a);
    next.push_back(0);
  }
  GameObject& player = scene.createObject("Player");
  player.addComponent<NavMeshObstacle>(2.0f, 3.0f);
  float playerAngle = 2;
  for (auto _ : state) {
    // 0.08 degrees is about 0.9 units a step, or 44 units/s. The slowest agent is set to 105, so
    // the agents come up behind the obstacle.
    playerAngle += 0.08f;
    player.transform().setPosition(onLoop(playerAngle));
    for (size_t i = 0; i < agents.size(); ++i)
      if (Vector3::distance(agents[i]->transform().position(), points[next[i]]) < 30) {
        next[i] = (next[i] + 1) % 3;
        agents[i]->setDestination(points[next[i]]);
      }
    nav.fixedUpdate(0.02f);
  }
  // Read before reset(), because the agents belong to the scene.
  benchmark::DoNotOptimize(agents[0]->transform().position());
  Engine::instance().reset();
}
BENCHMARK(CrowdUpdateOfSixAgents)->Unit(benchmark::kMicrosecond);

}  // namespace

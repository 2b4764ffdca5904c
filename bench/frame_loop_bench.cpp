// The frame loop's own cost: 1,000 objects with 3 components each, no physics or drawing.
// Budget: 50 us a frame (about 25 us on the shared development machine).
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/frame.h"

namespace {
struct Spinner : Component {
  float angle = 0;
  void update() override { angle += 1.0f; }
};
struct Stepper : Component {
  int steps = 0;
  void fixedUpdate() override { steps++; }
};
struct Follower : Component {
  void lateUpdate() override { transform().setLocalPosition({0, 0, 1}); }
};

void BM_FrameLoop1000Objects(benchmark::State& state) {
  Engine& engine = Engine::instance();
  engine.reset();
  engine.loadSceneNow("Bench", [](Scene& s) {
    for (int i = 0; i < 1000; ++i) {
      GameObject& o = s.createObject("o" + std::to_string(i));
      o.addComponent<Spinner>();
      o.addComponent<Stepper>();
      o.addComponent<Follower>();
    }
  });
  for (auto _ : state) runFrame({}, 1.0f / 60.0f);
  engine.reset();
}
BENCHMARK(BM_FrameLoop1000Objects)->Unit(benchmark::kMicrosecond);
}  // namespace

/*
 * Keeps one process-wide clock that beginFrame moves forward, while the fixed-step pair only
 * switches what deltaTime() returns and leaves time() unchanged.
 */
#include "platform/core/time.h"

#include <algorithm>

namespace {
struct Clock {
  float delta = 0;
  float time = 0;
  float sceneStart = 0;
  float realtime = 0;
  float scale = 1;
  int frames = 0;
  bool inFixedStep = false;
};
Clock clock;
}  // namespace

float Time::deltaTime() { return clock.inFixedStep ? kFixedDeltaTime : clock.delta; }
float Time::time() { return clock.time; }
float Time::timeSinceLevelLoad() { return clock.time - clock.sceneStart; }
float Time::realtimeSinceStartup() { return clock.realtime; }
float Time::timeScale() { return clock.scale; }
// Negative scales become 0, and a change reaches the frame delta at the next beginFrame.
void Time::setTimeScale(float scale) { clock.scale = std::max(0.0f, scale); }
int Time::frameCount() { return clock.frames; }

void Time::Control::beginFrame(float realDeltaSeconds) {
  float real = std::clamp(realDeltaSeconds, 0.0f, kMaximumDeltaTime);
  // Real time takes the uncut delta: a 0.5 s stall at scale 0.2 adds 0.5 here but only 0.1 * 0.2 =
  // 0.02 to time().
  clock.realtime += realDeltaSeconds;
  clock.delta = real * clock.scale;
  clock.time += clock.delta;
  clock.frames++;
}
void Time::Control::beginFixedStep() { clock.inFixedStep = true; }
void Time::Control::endFixedStep() { clock.inFixedStep = false; }
void Time::Control::sceneLoaded() { clock.sceneStart = clock.time; }
void Time::Control::reset() { clock = Clock{}; }

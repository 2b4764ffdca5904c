/*
 * Owns the one current scene and drives its phases: simulate turns a frame's real time into fixed
 * steps and one update, then come guiPass and endFrame. replaceScene only queues a change, which
 * endFrame carries out through loadSceneNow. Whatever empties scene_ refills it straight away, so
 * the phase methods use it without a null check.
 */
#include "platform/core/engine.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace {
// A local static, so it exists by the time another file's EngineReset registers during static
// initialisation.
std::vector<std::function<void()>>& stateResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

EngineReset::EngineReset(std::function<void()> reset) { stateResets().push_back(std::move(reset)); }

Engine& Engine::instance() {
  static Engine engine;
  return engine;
}

Engine::Engine() : scene_(std::make_unique<Scene>("Empty")) {}

void Engine::replaceScene(std::string name, SceneBuilder build) {
  pendingName_ = std::move(name);
  pendingBuild_ = std::move(build);
}

void Engine::loadSceneNow(std::string name, const SceneBuilder& build) {
  // The old scene goes first, so objects that find others by name never see its objects.
  scene_.reset();
  scene_ = std::make_unique<Scene>(std::move(name));
  fixedAccumulator_ = 0;
  sceneLoads_++;
  Time::Control::sceneLoaded();
  if (build) build(*scene_);
}

void Engine::simulate(float realDeltaSeconds) {
  Time::Control::beginFrame(realDeltaSeconds);
  fixedAccumulator_ += Time::deltaTime();
  // Float drift must not drop a step when the frame is a whole number of steps.
  while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-6f) {
    // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 into the next
    // frame.
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    Time::Control::beginFixedStep();
    scene_->fixedUpdatePhase(Time::kFixedDeltaTime);
    Time::Control::endFixedStep();
  }
  // The tolerance above can take a step slightly early and leave a tiny negative rest.
  if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
  scene_->updatePhase(Time::deltaTime());
  scene_->lateUpdatePhase();
  scene_->flushDestroyed();
}

void Engine::guiPass() { scene_->guiPhase(); }

void Engine::endFrame() {
  if (!pendingBuild_) return;
  SceneBuilder build = std::move(pendingBuild_);
  // Cleared before the builder runs, so a replaceScene made inside it stays queued for the next
  // endFrame.
  pendingBuild_ = nullptr;
  std::string name = std::move(pendingName_);
  Debug::log("load scene " + name);
  loadSceneNow(std::move(name), build);
}

void Engine::applicationPause(bool paused) { scene_->broadcastApplicationPause(paused); }

void Engine::reset() {
  scene_.reset();
  scene_ = std::make_unique<Scene>("Empty");
  pendingBuild_ = nullptr;
  pendingName_.clear();
  fixedAccumulator_ = 0;
  quitRequested_ = false;
  Time::Control::reset();
}

void Engine::resetAll() {
  reset();
  for (const auto& resetState : stateResets()) resetState();
}

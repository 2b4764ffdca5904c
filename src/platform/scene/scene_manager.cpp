/*
 * Keeps scene builders and object templates in two tables by name and drives the one asynchronous
 * load. loadScene hands its builder to the Engine at once, while loadSceneAsync only records an
 * operation in inFlight. endFrame then advances that operation frame by frame and has the Engine
 * build the scene when progress reaches 1.
 */
#include "platform/scene/scene_manager.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
// Built on the first call, so a registration made while another file's globals are initialised
// still finds a ready map.
std::map<std::string, SceneManager::Builder>& builders() {
  static std::map<std::string, SceneManager::Builder> all;
  return all;
}
std::map<std::string, Resources::Factory>& templates() {
  static std::map<std::string, Resources::Factory> all;
  return all;
}
std::shared_ptr<AsyncOperation> inFlight;
int loadingPriority = 0;
// Frames an asynchronous load takes to reach 1, so a progress bar can be seen moving.
constexpr float kProgressPerFrame = 0.25f;
}  // namespace

void SceneManager::registerScene(const std::string& name, Builder builder) { builders()[name] = std::move(builder); }

bool SceneManager::hasScene(const std::string& name) { return builders().count(name) > 0; }

void SceneManager::loadScene(const std::string& name) {
  auto it = builders().find(name);
  if (it == builders().end()) {
    Debug::log("no scene named " + name);
    return;
  }
  Engine::instance().replaceScene(name, it->second);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  op->priority = loadingPriority;
  if (!hasScene(name)) {
    Debug::log("no scene named " + name);
    // Already done, so a caller waiting on isDone stops; a load in flight carries on untouched.
    op->isDone = true;
    return op;
  }
  if (inFlight && !inFlight->isDone) Debug::log("scene load of " + inFlight->sceneName + " replaced by " + name);
  inFlight = op;
  return op;
}

bool SceneManager::isLoading() { return (inFlight && !inFlight->isDone) || Engine::instance().sceneChangePending(); }

void SceneManager::setBackgroundLoadingPriority(int priority) { loadingPriority = priority; }
int SceneManager::backgroundLoadingPriority() { return loadingPriority; }

void SceneManager::endFrame() {
  if (!inFlight || inFlight->isDone) return;
  // Quarters add up exactly in a float: 0.25, 0.5, 0.75, then 1 on the fourth call, which goes on
  // to build.
  inFlight->progress = std::min(1.0f, inFlight->progress + kProgressPerFrame);
  if (inFlight->progress < 1.0f) return;
  std::shared_ptr<AsyncOperation> op = inFlight;
  // Let go before the build, so a load that the builder itself starts is not wiped afterwards.
  inFlight.reset();
  // Finds an entry: loadSceneAsync lets only registered names through, and nothing erases a
  // builder.
  auto it = builders().find(op->sceneName);
  Debug::log("load scene " + op->sceneName);
  Engine::instance().loadSceneNow(op->sceneName, it->second);
  op->isDone = true;
}

// Registered builders, templates and the priority stay.
void SceneManager::reset() { inFlight.reset(); }

void Resources::registerTemplate(const std::string& path, Factory factory) { templates()[path] = std::move(factory); }

bool Resources::has(const std::string& path) { return templates().count(path) > 0; }

GameObject* Resources::instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation) {
  auto it = templates().find(path);
  if (it == templates().end()) {
    Debug::log("no resource named " + path);
    return nullptr;
  }
  return &it->second(Engine::instance().scene(), position, rotation);
}

namespace {
const EngineReset resetSceneLoading{[] { SceneManager::reset(); }};
}  // namespace

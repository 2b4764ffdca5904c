#pragma once
// The frame loop over the current scene. runFrame (frame.h) calls, per frame:
//   simulate(dt)  fixed steps (fixedUpdate, physics, contacts), update, navigation, routines
//                 and delayed calls, lateUpdate, destruction
//   ...render...
//   guiPass()     the onGUI hooks, inside the GUI backend's frame
//   endFrame()    a scene load asked for during the frame takes effect
#include <functional>
#include <memory>
#include <string>

#include "platform/core/scene.h"

class Engine {
 public:
  static Engine& instance();

  Scene& scene() { return *scene_; }

  using SceneBuilder = std::function<void(Scene&)>;
  // The new scene replaces the current one at the end of this frame.
  void replaceScene(std::string name, SceneBuilder build);
  // Replaces the scene at once; for drivers and tests between frames.
  void loadSceneNow(std::string name, const SceneBuilder& build);
  bool sceneChangePending() const { return static_cast<bool>(pendingBuild_); }
  // Scenes loaded so far; tells a driver that the scene changed during a frame.
  int sceneLoadCount() const { return sceneLoads_; }

  void simulate(float realDeltaSeconds);
  void guiPass();
  void endFrame();

  // The window lost focus or was minimised (true), or came back (false).
  void applicationPause(bool paused);

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Drops the scene and all timing state, for tests.
  void reset();
  // reset(), then every class-wide state a service or the game keeps (each joins through an
  // EngineReset beside it) goes back to how a fresh process has it: what a test fixture calls
  // before and after each test. Registrations (scene builders, car templates) stay.
  void resetAll();

 private:
  Engine();
  std::unique_ptr<Scene> scene_;
  std::string pendingName_;
  SceneBuilder pendingBuild_;
  float fixedAccumulator_ = 0;
  int sceneLoads_ = 0;
  bool quitRequested_ = false;
};

// Joins a reset of class-wide state to Engine::resetAll. Define one at namespace scope in the
// .cpp that defines the state, so it is linked in whenever the state is. Each reset touches
// only its own state: they run in no particular order, after the scene is gone.
struct EngineReset {
  explicit EngineReset(std::function<void()> reset);
};

#pragma once
// Scenes by name. content/ registers a builder per scene name; the game loads them directly
// (the new scene replaces the old one at the end of the frame) or asynchronously, with a
// progress that rises over a few frames before the scene is built.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

// The state of an asynchronous load, shared by the caller and the loader.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0;  // 0..1
  bool isDone = false;
  int priority = 0;
};

class SceneManager {
 public:
  using Builder = Engine::SceneBuilder;

  static void registerScene(const std::string& name, Builder builder);
  static bool hasScene(const std::string& name);

  // The scene is built at the end of this frame. An unknown name is logged and ignored.
  static void loadScene(const std::string& name);
  // Progress rises over the next frames; the scene is built when it reaches 1.
  static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
  static bool isLoading();
  // Background loading priority; kept for the callers, it changes nothing here.
  static void setBackgroundLoadingPriority(int priority);
  static int backgroundLoadingPriority();

  // Once per frame, after Engine::endFrame: advances an asynchronous load.
  static void endFrame();
  // Forgets loads in flight (tests).
  static void reset();

  static std::string activeSceneName() { return Engine::instance().scene().name(); }
};

// Objects made from named templates in the game's resources ("Cars/Audi_R8"). A template
// creates its object tree in the given scene and returns the root; it places the root at the
// given pose before adding components, so bodies and agents start where the object stands.
class Resources {
 public:
  using Factory = std::function<GameObject&(Scene&, const Vector3& position, const Quaternion& rotation)>;
  static void registerTemplate(const std::string& path, Factory factory);
  static bool has(const std::string& path);
  // nullptr (and a log line) for an unknown path.
  static GameObject* instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation);
};

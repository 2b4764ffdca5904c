#pragma once
// A scene owns its objects and the per-scene systems (physics world, navigation) and runs the
// frame phases over them. The engine holds the current scene.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/routine.h"

// A per-scene service stepped by the frame loop with the components: physics steps in
// fixedUpdate, navigation agents move in update (after the components' update hooks).
class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  virtual void fixedUpdate(float /*dtSeconds*/) {}
  virtual void update(float /*dtSeconds*/) {}
  // An object is about to be freed; drop every pointer to it and its components.
  virtual void objectDestroyed(GameObject& /*object*/) {}
  virtual void componentDestroyed(Component& /*component*/) {}
};

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }

  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // An active object by name; nullptr when none.
  GameObject* find(std::string_view name) const;
  GameObject* findIncludingInactive(std::string_view name) const;
  // Every live object, in creation order.
  std::vector<GameObject*> objects() const;

  template <class T>
  std::vector<T*> findComponents(bool includeInactive = false) const {
    std::vector<T*> all;
    for (auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
        for (auto* c : o->getComponents<T>()) all.push_back(c);
    return all;
  }
  template <class T>
  T* findComponent(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (!o->destroyed_ && (includeInactive || o->activeInHierarchy()))
        if (T* c = o->getComponent<T>()) return c;
    return nullptr;
  }

  // The scene's system of type T, created on first use.
  template <class T>
  T& system() {
    auto it = systems_.find(typeid(T));
    if (it == systems_.end()) {
      auto owned = std::make_unique<T>(*this);
      T& ref = *owned;
      systemOrder_.push_back(owned.get());
      systems_.emplace(typeid(T), std::move(owned));
      return ref;
    }
    return static_cast<T&>(*it->second);
  }
  template <class T>
  T* findSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Frame phases, called by the engine in this order.
  void fixedUpdatePhase(float dtSeconds);
  void updatePhase(float dtSeconds);
  void lateUpdatePhase();
  void guiPhase();
  void flushDestroyed();
  void broadcastApplicationPause(bool paused);

  void scheduleDestroy(GameObject& object, float delaySeconds);
  void scheduleDestroy(Component& component);
  void addInvoke(Component& component, std::string name, float delaySeconds);
  void cancelInvokes(Component& component);
  bool isInvoking(const Component& component, std::string_view name) const;
  RoutineHandle addRoutine(Component& component, Routine routine);
  void stopRoutines(Component& component);

  // Called by GameObject when a component joins or activation changes.
  void componentsChanged() { componentsDirty_ = true; }

 private:
  struct PendingDestroy { GameObject* object; float secondsLeft; };
  // askedInFrame: Time::frameCount() when it was asked for; that frame's delta was already
  // on the clock then, so it does not count against the delay.
  struct PendingInvoke { Component* component; std::string name; float secondsLeft; int askedInFrame; };
  struct RunningRoutine { Component* component; int id; Routine routine; };

  const std::vector<Component*>& liveComponents();
  void runStarts();
  void destroyNow(GameObject& object);
  void forgetComponent(Component& component);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
  std::vector<SceneSystem*> systemOrder_;
  std::vector<Component*> live_;
  bool componentsDirty_ = true;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<Component*> pendingComponentDestroys_;
  std::vector<PendingInvoke> invokes_;
  std::vector<RunningRoutine> routines_;
  int nextRoutineId_ = 1;
  bool tearingDown_ = false;
};

#pragma once
// A scene object: a name, a layer, an active flag, a transform and the components it owns.
// Objects belong to their scene; create them with Scene::createObject.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/message.h"
#include "platform/core/transform.h"

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Collision and render layer, 0..31.
  int layer() const { return layer_; }
  void setLayer(int layer);
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Showing and hiding: onEnable/onDisable reach the components of this object and its children.
  void setActive(bool active);

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> all;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) all.push_back(t);
    return all;
  }
  // Searches this object and then its descendants, depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> all;
    collectInChildren<T>(all, includeInactive);
    return all;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().getComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers a named message to every component of this object that handles it. Returns
  // whether any did.
  bool sendMessage(std::string_view name, const MessageArg& arg = {});

  // Finds an active object by name in the current scene.
  static GameObject* find(std::string_view name);

  bool isDestroyed() const { return destroyed_; }

 private:
  friend class Scene;
  friend class Component;
  void attach(std::unique_ptr<Component> component);
  void propagateActivation(bool becameActive);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* c : getComponents<T>()) out.push_back(c);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
  }

  Scene& scene_;
  std::string name_;
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object (with its children) or a component at the end of this frame, or after a
// delay in seconds of scaled game time.
void destroy(GameObject& object, float delaySeconds = 0.0f);
void destroy(Component& component);

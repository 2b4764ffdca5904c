/*
 * Keeps component callbacks in step with whether an object is really active, which depends on its
 * own flag, its ancestors' flags and destruction. attach and setActive both lead to awake, once
 * per component, and then to onEnable. The destroy functions only hand the request to the scene,
 * and the loops here skip components already marked destroyed.
 */
#include "platform/core/game_object.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().active_) return false;
  return !destroyed_;
}

void GameObject::setActive(bool active) {
  if (active == active_) return;
  // Compared before and after the change: under an inactive parent the flag flips but no callback
  // runs, since the object stays inactive either way.
  bool wasActive = activeInHierarchy();
  active_ = active;
  bool isActive = activeInHierarchy();
  if (wasActive != isActive) propagateActivation(isActive);
  scene_.componentsChanged();
}

void GameObject::propagateActivation(bool becameActive) {
  // Children that are themselves inactive stay out of it.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (becameActive) {
      if (!c.awoken_) {
        // Set before the call, so a nested activation from inside awake cannot run awake again.
        c.awoken_ = true;
        c.awake();
      }
      if (c.enabled_) c.onEnable();
    } else if (c.enabled_ && c.awoken_) {
      // A component that was never awoken has had no onEnable, so it gets no onDisable.
      c.onDisable();
    }
  }
  for (Transform* child : transform_.children())
    if (child->gameObject().active_) child->gameObject().propagateActivation(becameActive);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_.componentsChanged();
  // On an inactive object awake waits until propagateActivation first reaches the component.
  if (activeInHierarchy()) {
    c.awoken_ = true;
    c.awake();
    // awake may have disabled or destroyed the component.
    if (c.enabled_ && !c.destroyed_) c.onEnable();
  }
}

bool GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
  bool handled = false;
  // A handler may add components; index so the loop survives it.
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_ && components_[i]->receive(name, arg)) handled = true;
  return handled;
}

GameObject* GameObject::find(std::string_view name) { return Engine::instance().scene().find(name); }

void destroy(GameObject& object, float delaySeconds) { object.scene().scheduleDestroy(object, delaySeconds); }

void destroy(Component& component) { component.gameObject().scene().scheduleDestroy(component); }

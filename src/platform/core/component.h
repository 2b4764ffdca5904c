#pragma once
// A behaviour attached to a scene object. The engine calls the hooks; a component never calls
// its own hooks. Named messages and delayed calls reach the handlers a component registers.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/message.h"
#include "platform/core/routine.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  // A disabled component keeps its state but gets no frame hooks.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Engine hooks. awake runs when the component is added to an active object (or when its object
  // first becomes active); start runs before the component's first update.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  // The application lost (true) or regained (false) the player's attention.
  virtual void onApplicationPause(bool /*paused*/) {}

  // Handlers for named messages and for delayed calls by name.
  using Handler = std::function<void(const MessageArg&)>;
  void handle(std::string name, Handler handler) { handlers_[std::move(name)] = std::move(handler); }
  void handle(std::string name, std::function<void()> operation);
  // Returns whether this component handles the name.
  bool receive(std::string_view name, const MessageArg& arg);

  // Calls this component's own operation by name after delaySeconds of scaled game time.
  void invoke(std::string name, float delaySeconds);
  void cancelInvoke();
  bool isInvoking(std::string_view name) const;

  // Runs a timed routine owned by this component; it ends with the component.
  RoutineHandle startCoroutine(Routine routine);
  void stopAllCoroutines();

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  std::map<std::string, Handler, std::less<>> handlers_;
};

/*
 * Passes a component's delayed calls and coroutines on to its object's scene, runs its enable
 * hooks and named handlers, and steps a Routine according to what it waits for. The scene calls go
 * through the owner, so they need a component already attached to an object and cannot be made
 * from its constructor.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Hooks run only for an awoken component on an active object; otherwise just the flag changes.
  // It already holds the new value when they run.
  if (owner_ && owner_->activeInHierarchy() && awoken_) {
    if (enabled)
      onEnable();
    else
      onDisable();
  }
  if (owner_) owner_->scene().componentsChanged();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::handle(std::string name, std::function<void()> operation) {
  // Wraps the operation to drop the message argument. A name registered twice keeps the later
  // handler.
  handlers_[std::move(name)] = [op = std::move(operation)](const MessageArg&) { op(); };
}

bool Component::receive(std::string_view name, const MessageArg& arg) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  // Copy: the handler may replace itself.
  Handler h = it->second;
  h(arg);
  return true;
}

void Component::invoke(std::string name, float delaySeconds) {
  owner_->scene().addInvoke(*this, std::move(name), delaySeconds);
}

void Component::cancelInvoke() { owner_->scene().cancelInvokes(*this); }

bool Component::isInvoking(std::string_view name) const { return owner_->scene().isInvoking(*this, name); }

RoutineHandle Component::startCoroutine(Routine routine) {
  return owner_->scene().addRoutine(*this, std::move(routine));
}

void Component::stopAllCoroutines() { owner_->scene().stopRoutines(*this); }

void Routine::tick(float deltaSeconds) {
  if (done()) return;
  auto& p = handle_.promise();
  switch (p.waiting) {
    case promise_type::Waiting::Frame:
      handle_.resume();
      break;
    case promise_type::Waiting::Seconds:
      // A wait of 0.1 ticked by 0.06 leaves 0.04, then -0.02, and resumes on the second tick.
      p.secondsLeft -= deltaSeconds;
      if (p.secondsLeft <= 0) handle_.resume();
      break;
    case promise_type::Waiting::Condition:
      // An absent condition counts as met.
      if (!p.condition || (*p.condition)()) handle_.resume();
      break;
  }
}

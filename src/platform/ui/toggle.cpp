/*
 * Both setters and a click end in set(), which stores the state, updates the graphic, switches off
 * the rest of the group and calls onValueChanged last.
 */
#include "platform/ui/toggle.h"

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  bool changed = on != isOn_;
  isOn_ = on;
  refresh();
  if (on && group)
    for (Toggle* other : gameObject().scene().findComponents<Toggle>(true))
      if (other != this && other->group == group && other->isOn_) other->set(false, notify);
  if (changed && notify) {
    // The callback runs from a copy, so a handler that replaces onValueChanged does not destroy
    // the function while it is running.
    std::function<void(bool)> call = onValueChanged;
    if (call) call(on);
  }
}

void Toggle::handleClick() {
  if (isOn_ && group && !group->allowSwitchOff) return;
  setIsOn(!isOn_);
}

void Toggle::refresh() {
  if (graphic && graphic->enabled() != isOn_) graphic->setEnabled(isOn_);
}

void Toggle::forget(const Component& component) {
  Selectable::forget(component);
  if (graphic == &component) graphic = nullptr;
  if (group == &component) group = nullptr;
}

#pragma once
// An on/off control. A click flips it and calls onValueChanged; in a group at most one toggle is
// on (and, unless allowSwitchOff, clicking the one that is on keeps it on).
#include <functional>

#include "platform/ui/selectable.h"

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
};

class Toggle : public Selectable {
 public:
  std::function<void(bool)> onValueChanged;
  // Shown while on (the check mark); may be null.
  Graphic* graphic = nullptr;
  ToggleGroup* group = nullptr;

  bool isOn() const { return isOn_; }
  // Calls onValueChanged when the state changes; switching on turns the group's others off.
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  void handleClick() override;
  void refresh() override;
  void forget(const Component& component) override;

 private:
  void set(bool on, bool notify);
  bool isOn_ = false;
};

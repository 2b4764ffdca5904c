#pragma once
// Base of the UI controls a pointer or the focus can work: interactable flag, state tints on a
// target graphic, and the hooks the UI system calls. A control that is not interactable ignores
// pointers and focus and draws greyed; its graphic still stops presses from reaching what lies
// under it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/graphic.h"

struct ColorBlock {
  Color normal = Color::white();
  Color highlighted = Color(0.96f, 0.96f, 0.96f, 1);  // focused from the keyboard or a pad
  Color pressed = Color(0.78f, 0.78f, 0.78f, 1);
  Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class UiSystem;

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);

  // The control its screen or window opens with the focus on: when the focused control goes
  // (hidden, covered by a window, or none yet), the topmost shown main action takes the focus.
  bool mainAction = false;

  // The graphic tinted by state; null: the first graphic on this object.
  Graphic* targetGraphic = nullptr;
  ColorBlock colors;

  // A pointer that went down on it is held and still over it.
  bool isPressed() const { return pressCount_ > 0 && pointerInside_; }
  Graphic* resolvedTargetGraphic() const;
  Color stateTint(bool focused) const;

  // Hooks for the UI system. Points are in the object's own units.
  virtual void handlePointerDown(Vector2 /*point*/, const Rect& /*rect*/) {}
  virtual void handlePointerDrag(Vector2 /*point*/, const Rect& /*rect*/) {}
  // A press and a release over it.
  virtual void handleClick() {}
  // Enter or the pad's A while focused.
  virtual void handleSubmit() { handleClick(); }
  // Left (-1) or right (+1) while focused; true when used (a slider steps).
  virtual bool handleMove(int /*direction*/) { return false; }
  // Brings dependent objects up to date (slider fill, toggle mark).
  virtual void refresh() {}
  // A component this control points at is going away.
  virtual void forget(const Component& component);

 private:
  friend class UiSystem;
  bool interactable_ = true;
  int pressCount_ = 0;
  bool pointerInside_ = false;
};

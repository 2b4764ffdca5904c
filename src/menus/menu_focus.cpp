/*
 * Reads the back and pause keys and moves keyboard focus for the menus. The take functions consume
 * a release as they report it, while backReleased only looks.
 */
#include "menus/menu_focus.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"
#include "vehicles/control_bindings.h"

namespace MenuFocus {
bool backReleased() { return Input::getKeyUp(KeyCode::Escape) || Input::getKeyUp(KeyCode::JoystickB); }

bool takeBack() {
  // Both are taken, so one press of each in a frame is still one back.
  const bool escape = Input::takeKeyUp(KeyCode::Escape), b = Input::takeKeyUp(KeyCode::JoystickB);
  return escape || b;
}

// Each key is taken in its own statement, since || on the calls would stop at the first hit and
// leave the other releases for later readers. If pause is bound to Escape, takeBack has already
// consumed it and the result is still true.
bool takeBackOrPause() {
  const ControlBindings& keys = ControlBindings::current();
  const bool back = takeBack();
  const bool key = Input::takeKeyUp(keys.key(DriveAction::Pause, BindingColumn::Keyboard));
  const bool pad = Input::takeKeyUp(keys.key(DriveAction::Pause, BindingColumn::Controller));
  return back || key || pad;
}

bool isOpen(const GameObject* window) { return window && window->activeInHierarchy(); }

void focusIfKeyboard(Selectable* control) {
  if (!control) return;
  UiSystem& ui = control->gameObject().scene().system<UiSystem>();
  if (ui.focusVisible()) ui.setFocus(control);
}
}  // namespace MenuFocus

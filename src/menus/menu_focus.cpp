#include "menus/menu_focus.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_system.h"

namespace MenuFocus {
bool backReleased() { return Input::getKeyUp(KeyCode::Escape) || Input::getKeyUp(KeyCode::JoystickB); }

void focusIfKeyboard(Selectable* control) {
  if (!control) return;
  UiSystem& ui = control->gameObject().scene().system<UiSystem>();
  if (ui.focusVisible()) ui.setFocus(control);
}
}  // namespace MenuFocus

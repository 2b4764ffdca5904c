/*
 * Turns clicks and arrow presses into calls of the callbacks bound to the button.
 */
#include "platform/ui/button.h"

void Button::bindAction(std::function<void(const std::string&)> handler, std::string action) {
  action_ = std::move(action);
  // word is a copy, so a later change of action_ does not alter what this closure passes.
  onClick = [handler = std::move(handler), word = action_] {
    if (handler) handler(word);
  };
}

void Button::press() {
  if (interactable() && isActiveAndEnabled()) handleClick();
}

bool Button::handleMove(int direction) {
  std::function<bool(int)> call = onMove;
  return call && call(direction);
}

void Button::handleClick() {
  // Copy: the handler may rebind or destroy this button.
  std::function<void()> call = onClick;
  if (call) call();
}

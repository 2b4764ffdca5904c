/*
 * Keeps a control's press state and picks its tint: disabled comes first, then pressed, focused
 * and normal.
 */
#include "platform/ui/selectable.h"

#include "platform/core/game_object.h"

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) {
    // Drops a held press, so enabling the control again does not show it pressed.
    pressCount_ = 0;
    pointerInside_ = false;
  }
}

Graphic* Selectable::resolvedTargetGraphic() const {
  return targetGraphic ? targetGraphic : gameObject().getComponent<Graphic>();
}

Color Selectable::stateTint(bool focused) const {
  if (!interactable_) return colors.disabled;
  if (isPressed()) return colors.pressed;
  if (focused) return colors.highlighted;
  return colors.normal;
}

void Selectable::forget(const Component& component) {
  if (targetGraphic == &component) targetGraphic = nullptr;
}

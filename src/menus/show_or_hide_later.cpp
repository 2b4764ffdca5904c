/*
 * Puts a carousel tile's slot into its animator, either at once or, together with the tile's
 * visibility, from a coroutine after an optional wait.
 */
#include "menus/show_or_hide_later.h"

#include "platform/core/game_object.h"
#include "platform/ui/animator.h"

void setCarouselSlot(GameObject* object, int slot) {
  if (!object) return;
  if (Animator* animator = object->getComponent<Animator>()) animator->setInteger(CAROUSEL_PARAMETER, slot);
}

Routine showOrHideLater(GameObject* object, float delay, bool visible, int slot) {
  if (delay > 0) co_await wait(delay);
  if (!object) co_return;
  object->setActive(visible);
  setCarouselSlot(object, slot);
}

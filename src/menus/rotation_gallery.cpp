/*
 * Rotates a ring of scene objects through three visible slots. Each step moves one item between
 * the two ends of the queue and then rebuilds uiObjects, so the slots and the queue's newest three
 * must change together. start has to fill the queue first; until then the buttons return at once
 * and centreOn only remembers its index.
 */
#include "menus/rotation_gallery.h"

#include "menus/show_or_hide_later.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

void RotationGallery::showOrHideLater(GameObject* item, float delay, bool visible, int slot) {
  startCoroutine(::showOrHideLater(item, delay, visible, slot));
}

void RotationGallery::start() {
  const int n = static_cast<int>(galleryItems.size());
  if (n == 0) {
    // Nothing to rotate; the buttons then do nothing.
    Debug::log("RotationGallery: no gallery items on " + gameObject().name());
    return;
  }
  _queue = CircularBuffer<GameObject*>(n);
  // The last item goes in first so that item 0 ends up in the centre: items A B C D are queued as
  // D A B C, and the three draws below give left D, centre A, right B, leaving C D A B.
  _queue.Enqueue(galleryItems[static_cast<size_t>(n - 1)]);
  for (int i = 0; i < n - 1; ++i) {
    GameObject* item = galleryItems[static_cast<size_t>(i)];
    _queue.Enqueue(item);
    if (item) item->setActive(false);
  }
  uiObjects = {};
  firstTime = true;
  for (int slot = CarouselSlot::LEFT; slot <= CarouselSlot::RIGHT; ++slot) {
    GameObject* item = getNextItemIndex();
    showOrHideLater(item, 0, true, slot);
    uiObjects[static_cast<size_t>(slot - 1)] = item;
  }
  firstTime = false;
  if (startCentre != 0) centreOn(startCentre);
}

void RotationGallery::centreOn(int index) {
  if (index < 0 || index >= static_cast<int>(galleryItems.size())) return;
  if (!ready()) {
    startCentre = index;
    return;
  }
  GameObject* wanted = galleryItems[static_cast<size_t>(index)];
  if (uiObjects[1] == wanted) return;
  // A slide still under way would show or hide the old neighbours later.
  stopAllCoroutines();
  // One full turn at most. A pass shifts the slots by one and draws the next item, so they stay
  // equal to the queue's newest three.
  for (int i = 0; i < _queue.Count() && uiObjects[1] != wanted; ++i)
    uiObjects = {uiObjects[1], uiObjects[2], getNextItemIndex()};
  for (GameObject* item : galleryItems)
    if (item) item->setActive(item == uiObjects[0] || item == uiObjects[1] || item == uiObjects[2]);
  for (int k = 0; k < 3; ++k) setCarouselSlot(uiObjects[static_cast<size_t>(k)], k + 1);
}

GameObject* RotationGallery::getNextItemIndex() {
  if (!ready()) return nullptr;
  GameObject* item = _queue.Dequeue();
  _queue.Enqueue(item);
  return item;
}

GameObject* RotationGallery::getPrevItemIndex() {
  if (!ready()) return nullptr;
  // From C D A B this makes B C D A and returns C, so the slots go from D A B to C D A.
  GameObject* item = _queue.RemoveAt(_queue.Count() - 1);
  _queue.Insert(0, item);
  // The newest three are the slots again: the third newest is the new left item. With three
  // items that is the item just moved; with more it is the one before the old left item.
  return _queue.Count() >= 3 ? _queue[_queue.Count() - 3] : item;
}

void RotationGallery::RightButtonClicked() {
  if (!ready()) return;
  // With three items the outgoing left item is also the incoming right one, so the same object is
  // given a hide and then a show with the same delay.
  showOrHideLater(uiObjects[0], CAROUSEL_SWAP_DELAY, false, CarouselSlot::HIDDEN);
  uiObjects = {uiObjects[1], uiObjects[2], getNextItemIndex()};
  showOrHideLater(uiObjects[2], firstTime ? 0 : CAROUSEL_SWAP_DELAY, true, CarouselSlot::RIGHT);
  for (int k = 0; k < 3; ++k) setCarouselSlot(uiObjects[static_cast<size_t>(k)], k + 1);
}

void RotationGallery::LeftButtonClicked() {
  if (!ready()) return;
  showOrHideLater(uiObjects[2], CAROUSEL_SWAP_DELAY, false, CarouselSlot::HIDDEN);
  uiObjects = {getPrevItemIndex(), uiObjects[0], uiObjects[1]};
  showOrHideLater(uiObjects[0], firstTime ? 0 : CAROUSEL_SWAP_DELAY, true, CarouselSlot::LEFT);
  for (int k = 0; k < 3; ++k) setCarouselSlot(uiObjects[static_cast<size_t>(k)], k + 1);
}

#pragma once
// A three-slot carousel over any list of scene objects: left, centre and right show three of
// galleryItems, and the two arrow buttons rotate the list by one item. The items are kept in
// rotation order in a ring buffer whose three newest items are the ones in the slots; each item
// carries an Animator whose "Index" moves it into its slot (show_or_hide_later.h).
#include <array>
#include <vector>

#include "menus/circular_buffer.h"
#include "platform/core/component.h"

class GameObject;

class RotationGallery : public Component {
 public:
  // Set by the scene builder before the gallery starts; each carries an animator.
  std::vector<GameObject*> galleryItems;

  void start() override;

  void RightButtonClicked();
  void LeftButtonClicked();
  // Brings galleryItems[index] into the centre slot at once, its neighbours beside it (a
  // screen opening on a choice already made). Before the set-up it is where the set-up ends.
  void centreOn(int index);

  // Forward rotation: the oldest item becomes the newest, and is returned.
  GameObject* getNextItemIndex();
  // Backward rotation: the newest item becomes the oldest; returns the item that now belongs in
  // the left slot, the one before the old left item.
  GameObject* getPrevItemIndex();

  // The items in the left, centre and right slot (null before the set-up).
  const std::array<GameObject*, 3>& slotItems() const { return uiObjects; }

 private:
  void showOrHideLater(GameObject* item, float delay, bool visible, int slot);
  bool ready() const { return _queue.Count() > 0; }

  CircularBuffer<GameObject*> _queue{0};
  std::array<GameObject*, 3> uiObjects{};
  bool firstTime = false;
  int startCentre = 0;
};

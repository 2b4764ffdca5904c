#pragma once
// The root of a retained UI: its object's children are laid out in the 800 x 480 reference
// space scaled the same both ways to fit the screen, the spare room added at the sides (or
// above and below) so that children anchored to an edge stay at it; drawn in hierarchy order (parents
// before children, siblings in order) and hit by pointers, topmost first. Canvases draw under
// the immediate-mode GUI, in sortingOrder and then in the order they were shown first.
#include "platform/core/component.h"

class Canvas : public Component {
 public:
  int sortingOrder = 0;

  void awake() override;
  void onGUI() override;
};

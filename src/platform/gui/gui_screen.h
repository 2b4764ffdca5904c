#pragma once
// The screen the GUI and the UI draw on, and the 800 x 480 reference space both lay out in.
#include "platform/core/math.h"

class GuiScreen {
 public:
  static constexpr float kReferenceWidth = 800.0f;
  static constexpr float kReferenceHeight = 480.0f;

  // Pixels; 800 x 480 until a driver sets the window's drawable size.
  static int width();
  static int height();
  static void setSize(int width, int height);

  // Screen pixels per reference unit along x and y (stretched independently).
  static Vector2 referenceScale();
  // One scale for both directions: the 800 x 480 space fits inside the screen and keeps its
  // shape; spareUnits() is the room left over at the sides (or above and below), in units.
  static float uniformScale();
  static Vector2 spareUnits();
};

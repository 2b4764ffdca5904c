#pragma once
// Something a UI object draws in its rectangle (a picture, a text). Graphics are also what
// pointers hit: a graphic with raycastTarget catches presses for the nearest Selectable at or
// above its object.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/painter.h"

// An object's rectangle in its own units, and how those units map to screen pixels.
struct UiGeometry {
  Rect local;
  UnitsToScreen toScreen;
  Rect screen() const { return toScreen.apply(local); }
  Vector2 toLocal(Vector2 screenPoint) const {
    return {(screenPoint.x - toScreen.offset.x) / toScreen.scale.x, (screenPoint.y - toScreen.offset.y) / toScreen.scale.y};
  }
};

class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // Draws into the UI layer; tint is the state tint of the Selectable using this graphic.
  virtual void draw(const UiGeometry& geometry, const Color& tint) const = 0;

  // Written by the Selectable that uses this graphic: pressed, disabled, ...
  Color stateTint() const { return stateTint_; }
  void setStateTint(const Color& tint) { stateTint_ = tint; }

 private:
  Color stateTint_ = Color::white();
};

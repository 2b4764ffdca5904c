#pragma once
// Where a UI object lies inside its parent's rectangle, in the parent's units (reference units
// at the canvas). y runs downwards and (0, 0) is the top-left corner, as on the display.
//
// The anchors are fractions of the parent's rectangle; the rectangle is the anchors' area grown
// by sizeDelta, its pivot placed at anchoredPosition from the anchors' pivot point. scale
// scales the object and its children about the pivot (the carousels animate it).
#include "platform/core/component.h"
#include "platform/core/math.h"

struct UiPose {
  Vector2 anchoredPosition;
  Vector2 scale{1, 1};
};

class UIRect : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 scale{1, 1};

  // A fixed rectangle from the parent's top-left corner.
  void setRect(const Rect& r);
  // A rectangle laid out in a parent of designSize that, when the parent is larger, keeps to
  // the edges it is near: within kEdgeBand of the left or right edge to that edge, the rest
  // centred, and the same up and down; one spanning the whole design stretches with the parent.
  static constexpr float kEdgeBand = 0.1f;
  void setRectPinned(const Rect& r, Vector2 designSize);
  // Keeps the rectangle, as laid out in a parent of designSize, at this fraction of the
  // parent's width as it widens: 0 the left edge, 0.5 the centre, 1 the right edge.
  void pinX(float anchor, Vector2 designSize);
  // Fills the parent, less the insets.
  void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
  // A box of this size whose centre sits at (x, y) from the parent's centre.
  void setCentered(float x, float y, float width, float height);

  UiPose pose() const { return {anchoredPosition, scale}; }
  void setPose(const UiPose& p) {
    anchoredPosition = p.anchoredPosition;
    scale = p.scale;
  }

  // The rectangle inside a parent rectangle, before scale.
  Rect rectIn(const Rect& parent) const;
};

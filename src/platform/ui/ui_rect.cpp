/*
 * Turns rectangles laid out in a parent of known size into anchors, pivot, position and size
 * delta, and resolves those fields through rectIn() against whatever size the parent has now. The
 * setters overwrite layout fields but leave scale alone.
 */
#include "platform/ui/ui_rect.h"

void UIRect::setRect(const Rect& r) {
  anchorMin = anchorMax = pivot = {0, 0};
  anchoredPosition = {r.x, r.y};
  sizeDelta = {r.width, r.height};
}

namespace {
// One axis of a pinned rectangle: both anchors, the pivot, the position and the size delta.
struct PinnedAxis {
  float anchorMin, anchorMax, pivot, position, sizeDelta;
};

PinnedAxis pinAt(float anchor, float start, float length, float design) {
  // With both anchors and the pivot at one fraction, rectIn() gives back start at the design size.
  // Start 700, length 80, design 800 and anchor 1 give position -20; in a parent 900 wide the
  // rectangle then starts at 800.
  return {anchor, anchor, anchor, start + anchor * length - anchor * design, length};
}

PinnedAxis pin(float start, float length, float design) {
  // Stretching keeps the overhang at both ends: start -10 and length 820 in a design of 800 give a
  // size delta of 20, so a parent of 900 yields 920.
  if (start <= 0 && start + length >= design) return {0, 1, 0, start, length - design};
  const float margin = design * UIRect::kEdgeBand;
  return pinAt(start < margin ? 0.0f : start + length > design - margin ? 1.0f : 0.5f, start, length, design);
}
}  // namespace

void UIRect::setRectPinned(const Rect& r, Vector2 designSize) {
  const PinnedAxis x = pin(r.x, r.width, designSize.x), y = pin(r.y, r.height, designSize.y);
  anchorMin = {x.anchorMin, y.anchorMin};
  anchorMax = {x.anchorMax, y.anchorMax};
  pivot = {x.pivot, y.pivot};
  anchoredPosition = {x.position, y.position};
  sizeDelta = {x.sizeDelta, y.sizeDelta};
}

void UIRect::pinX(float anchor, Vector2 designSize) {
  // The current fields are resolved at the design size before any is overwritten.
  const Rect r = rectIn({0, 0, designSize.x, designSize.y});
  const PinnedAxis x = pinAt(anchor, r.x, r.width, designSize.x);
  anchorMin.x = x.anchorMin;
  anchorMax.x = x.anchorMax;
  pivot.x = x.pivot;
  anchoredPosition.x = x.position;
  sizeDelta.x = x.sizeDelta;
}

void UIRect::stretch(float left, float top, float right, float bottom) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0, 0};
  anchoredPosition = {left, top};
  sizeDelta = {-(left + right), -(top + bottom)};
}

void UIRect::setCentered(float x, float y, float width, float height) {
  anchorMin = anchorMax = pivot = {0.5f, 0.5f};
  anchoredPosition = {x, y};
  sizeDelta = {width, height};
}

Rect UIRect::rectIn(const Rect& parent) const {
  Vector2 a0{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  Vector2 a1{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  Vector2 size{a1.x - a0.x + sizeDelta.x, a1.y - a0.y + sizeDelta.y};
  Vector2 pivotAt{a0.x + (a1.x - a0.x) * pivot.x + anchoredPosition.x, a0.y + (a1.y - a0.y) * pivot.y + anchoredPosition.y};
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

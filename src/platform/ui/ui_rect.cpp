#include "platform/ui/ui_rect.h"

void UIRect::setRect(const Rect& r) {
  anchorMin = anchorMax = pivot = {0, 0};
  anchoredPosition = {r.x, r.y};
  sizeDelta = {r.width, r.height};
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

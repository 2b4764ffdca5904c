/*
 * Turns pointer positions, arrow presses and direct sets into one clamped value. Each of these
 * ends in set, which stores the value, moves the fill and handle through refresh and only then
 * calls onValueChanged, so the callback finds the slider up to date.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

float Slider::clampValue(float v) const {
  // Sorted, so a slider running from 1 down to 0 still clamps between 0 and 1.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Mathf::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  // Compared after clamping, so dragging on past an end does not notify again.
  bool changed = v != value_;
  value_ = v;
  refresh();
  if (changed && notify) {
    // Copy: the callback may replace onValueChanged while it runs.
    std::function<void(float)> call = onValueChanged;
    if (call) call(v);
  }
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Mathf::clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * Mathf::clamp01(t)); }

void Slider::handlePointerDown(Vector2 point, const Rect& rect) { handlePointerDrag(point, rect); }

void Slider::handlePointerDrag(Vector2 point, const Rect& rect) {
  if (rect.width <= 0) return;
  // With x 0 and width 200, a press at 50 gives 0.25; setNormalizedValue clamps points beyond the
  // edges.
  setNormalizedValue((point.x - rect.x) / rect.width);
}

bool Slider::handleMove(int direction) {
  // A twentieth of the range a press, so a key crosses a slider in a few presses.
  float step = (maxValue - minValue) / 20.0f;
  if (wholeNumbers) step = std::max(1.0f, std::round(step));
  setValue(value_ + step * static_cast<float>(direction));
  return true;
}

void Slider::refresh() {
  float t = normalizedValue();
  if (fillRect) {
    fillRect->anchorMin.x = 0;
    fillRect->anchorMax.x = t;
  }
  if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

void Slider::forget(const Component& component) {
  Selectable::forget(component);
  if (fillRect == &component) fillRect = nullptr;
  if (handleRect == &component) handleRect = nullptr;
}

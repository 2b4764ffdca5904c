#pragma once
// A value between minValue and maxValue set by pressing or dragging across the slider's
// rectangle (its left edge is minValue, its right edge maxValue) or by left/right while focused.
#include <functional>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_rect.h"

class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  std::function<void(float)> onValueChanged;
  // Stretched from the left edge to the value; may be null.
  UIRect* fillRect = nullptr;
  // Centred on the value; may be null.
  UIRect* handleRect = nullptr;

  float value() const { return value_; }
  // Clamps (and rounds for wholeNumbers); calls onValueChanged when the value changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void handlePointerDown(Vector2 point, const Rect& rect) override;
  void handlePointerDrag(Vector2 point, const Rect& rect) override;
  bool handleMove(int direction) override;
  void refresh() override;
  void forget(const Component& component) override;

 private:
  float clampValue(float v) const;
  void set(float v, bool notify);
  float value_ = 0;
};

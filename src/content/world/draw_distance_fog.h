#pragma once
// Keeps the map's distance fog inside what the camera on this object can see: the graphics
// quality cuts the view off (300, 600 or 1500 units), and a view cut off in clear air shows
// a hard edge. The fog is the map's own wherever the view reaches past it.
#include "platform/core/component.h"

class DrawDistanceFog : public Component {
 public:
  DrawDistanceFog(float startDistance, float endDistance) : start_(startDistance), end_(endDistance) {}

  void lateUpdate() override;
  // Also right away, for the first frame and for tools that draw without running frames.
  void apply();

 private:
  float start_, end_;  // the map's fog, world units from the camera
};

#pragma once
// Spins its object: a random starting phase, then speed degrees per second about each of its
// own axes.
#include "platform/core/component.h"
#include "platform/core/math.h"

class Rotate : public Component {
 public:
  Vector3 speed;
  void start() override;
  void update() override;
};

#pragma once
// Scrolls the texture of its object's material by "_EnvTimer".
#include "platform/core/component.h"

class SetScrollSpeed : public Component {
 public:
  bool flipDirection = false;
  float speed = 0;  // texture repeats per second
  void update() override;
  float Timer() const { return timer; }

 private:
  float timer = 0;
};

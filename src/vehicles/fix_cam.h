#pragma once
// Asks the platform for a full-screen 800 x 480 picture when it starts.
#include "platform/core/component.h"

class FixCam : public Component {
 public:
  void start() override;
};

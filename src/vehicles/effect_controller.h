#pragma once
// Follows the camera's target across the ground at its own height, while the race runs.
#include "platform/core/component.h"

class CameraController;

class EffectController : public Component {
 public:
  CameraController* cameraController = nullptr;
  void update() override;
};

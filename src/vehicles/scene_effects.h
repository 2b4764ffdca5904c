#pragma once
// Small components the race scenes put on their objects.
#include "platform/core/component.h"
#include "platform/core/math.h"

class CameraController;

// Follows the camera's target across the ground at its own height, while the race runs.
class EffectController : public Component {
 public:
  CameraController* cameraController = nullptr;
  void update() override;
};

// Spins its object: a random starting phase, then speed degrees per second about each of its
// own axes.
class Rotate : public Component {
 public:
  Vector3 speed;
  void start() override;
  void update() override;
};

// Scrolls the texture of its object's material by "_EnvTimer".
class SetScrollSpeed : public Component {
 public:
  bool flipDirection = false;
  float speed = 0;  // texture repeats per second
  void update() override;
  float Timer() const { return timer; }

 private:
  float timer = 0;
};

// Asks the platform for a full-screen 800 x 480 picture when it starts.
class FixCam : public Component {
 public:
  void start() override;
};

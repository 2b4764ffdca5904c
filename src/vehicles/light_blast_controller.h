#pragma once
// The pick-up flash on each car: five particle effects played as one short burst. A flash
// that is still running is not restarted.
#include "platform/core/component.h"

class ParticleSystem;

class LightBlastController : public Component {
 public:
  static constexpr float PLAYBACK_SPEED = 3.0f;

  // Set by the scene builder, or found by child name in awake (car_layout.h).
  ParticleSystem* holyBlast = nullptr;
  ParticleSystem* glow = nullptr;
  ParticleSystem* ray = nullptr;
  ParticleSystem* sparkles = nullptr;
  ParticleSystem* ring = nullptr;

  void activate();

  void awake() override;
  void start() override;

 private:
  void findEffects();
};

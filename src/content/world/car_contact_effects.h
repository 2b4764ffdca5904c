#pragma once
// What a player reads off a car's contacts: a spray of sparks where it strikes or scrapes a
// wall or another car, and tyre smoke from the rear wheels while it slides or brakes hard.
// The emitters are the car's children; this drives them from the car's contacts and motion.
#include "platform/core/component.h"
#include "platform/core/math.h"

class ParticleSystem;

class CarContactEffects : public Component {
 public:
  // Set by the car's builder; any may be absent.
  ParticleSystem* impactSparks = nullptr;  // world-space bursts, moved to each contact
  ParticleSystem* smokeLeft = nullptr;     // at the rear wheels, emitting while sliding
  ParticleSystem* smokeRight = nullptr;

  static constexpr int SPARKS_PER_HIT = 24;
  static constexpr float SCRAPE_INTERVAL = 0.08f;   // seconds between bursts while scraping
  static constexpr float SLIDE_SPEED = 4.5f;        // sideways units per second that smoke
  static constexpr float SMOKE_RATE = 40.0f;        // particles per second per wheel

  void onCollisionEnter(const Collision& collision) override;
  void onCollisionStay(const Collision& collision) override;
  void lateUpdate() override;
  bool smoking() const { return smoking_; }

 private:
  void sparkAt(const Collision& collision);
  bool hasLast_ = false;
  Vector3 lastPosition_;
  float sinceSparks_ = 1e9f;
  bool smoking_ = false;
};

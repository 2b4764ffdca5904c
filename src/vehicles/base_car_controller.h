#pragma once
// The driver of one car: the player's controller or an opponent's. A plain object owned by
// the car's CarData, which calls it once per physics step and once per frame while the race
// runs, and tells it what happened to the car through the hooks below. An opponent's driver
// leaves the hooks alone: only the player's car reacts to items, crashes and steering.
class CarData;
class Collider;
class GameObject;
struct Collision;

class BaseCarController {
 public:
  explicit BaseCarController(::CarData& car) : carData(car) {}
  virtual ~BaseCarController() = default;
  BaseCarController(const BaseCarController&) = delete;
  BaseCarController& operator=(const BaseCarController&) = delete;

  // The car this controller drives.
  ::CarData& CarData() const { return carData; }

  virtual void physicsStep() = 0;
  virtual void frameStep() = 0;
  virtual bool isPlayer() const = 0;

  // A physics step outside a running race (the finishing view): cars still may not drive
  // into each other.
  virtual void idleStep() {}
  // The car steers beyond the assist threshold this physics step.
  virtual void changeCarDirection() {}
  // Trigger contacts with an item pick-up or a checkpoint, and the start of a crash.
  virtual void processItem(Collider& /*item*/) {}
  virtual void reachCheckPoint(Collider& /*checkPoint*/) {}
  virtual void collisionOther(const Collision& /*collision*/) {}
  // Nitro started burning; the brake was released.
  virtual void onNitroFired() {}
  virtual void onBrakeReleased() {}
  // The race's skid-trail objects this car shows while braking; none for an opponent.
  virtual GameObject* leftTrail() const { return nullptr; }
  virtual GameObject* rightTrail() const { return nullptr; }

 protected:
  ::CarData& carData;
};

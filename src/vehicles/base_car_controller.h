#pragma once
// The driver of one car: the player's controller or an opponent's. A plain object owned by
// the car's CarData, which calls it once per physics step and once per frame while the race
// runs.
class CarData;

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

 protected:
  ::CarData& carData;
};

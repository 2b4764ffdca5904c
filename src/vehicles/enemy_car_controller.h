#pragma once
// An opponent's driver. The navigation agent drives the car; this controller only cycles it
// through the map's three destination points and shows the car's place on its label.
#include "vehicles/base_car_controller.h"

class RaceView;
class NavMeshAgent;

class EnemyCarController : public BaseCarController {
 public:
  // The next point is chosen this far (world units) before the current one is reached.
  static constexpr float SWITCH_DISTANCE = 30.0f;
  static constexpr int DESTINATION_COUNT = 3;
  // An agent would reach its speed in about a second; the starting car takes seven seconds to
  // reach its 61 units/s. Off the line an opponent launches no harder than a car that reaches
  // that speed, or its own when higher, in LAUNCH_SECONDS, nor harder than its acceleration.
  static constexpr float LAUNCH_SECONDS = 7.0f;
  static constexpr float STARTING_CAR_TOP_SPEED = 61.0f;

  explicit EnemyCarController(::CarData& car);

  RaceView* game = nullptr;       // "GameManager"'s Game; may be absent
  NavMeshAgent* agent = nullptr;  // stored by the car manager
  int destinationIndex = 1;       // 1..3: heading for destination point destinationIndex - 1

  void setAgent(NavMeshAgent* navAgent) { agent = navAgent; }
  // Sends the agent to destination point 0 (the start signal).
  void startCar();
  // The car's label shows the place.
  void setOrder(int order);

  void physicsStep() override;
  void frameStep() override {}
  bool isPlayer() const override { return false; }

  // True from the start signal until the agent may drive at the speed the difficulty gave it.
  bool isLaunching() const { return launchRate > 0; }

 private:
  void launchStep();
  float cruiseSpeed = 0;      // the agent's speed as the difficulty set it, units/s
  float launchRate = 0;       // units/s² while launching, else 0
  float launchSpeed = 0;      // the agent's speed limit so far in the launch, units/s
};

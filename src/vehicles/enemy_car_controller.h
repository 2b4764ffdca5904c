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
};

#pragma once
// Moves its object along a path at a fixed speed, facing its way.
#include "platform/core/math.h"
#include "race/pathfinding_agent.h"

class Path;

class WaypointAgent : public PathfindingAgent {
 public:
  Path* path = nullptr;
  float speed = 1;  // world units per second
  int destinationWaypoint = 0;
  int currentWaypoint = 0;
  bool isLooping = true;

  void start() override;
  void update() override;

 private:
  Vector3 velocity;
};

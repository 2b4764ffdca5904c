#pragma once
// A trigger volume at one end of a side path. When the player's car leaves it, the car
// manager moves the player's progress record onto the side path or back onto the main path.
// inWaypointID < outWaypointID marks the side path's start, anything else its end.
#include "platform/core/component.h"
#include "platform/core/math.h"

class Game;
class Collider;

class PathChangingController : public Component {
 public:
  static constexpr int PLAYER_LAYER = 11;

  int subPathID = 1;      // index of the side path in the map's pathList
  int inWaypointID = 0;   // main-path waypoint to head for when back on the main path
  int outWaypointID = 0;  // main-path waypoint where the side path joins again
  Game* game = nullptr;   // found at start
  Vector3 direction;      // side path's driving direction at this end, worked out at start

  bool isStartOfSidePath() const { return inWaypointID < outWaypointID; }

  void start() override;
  void onTriggerExit(Collider& other) override;
  // The decision of onTriggerExit for a car object leaving; public so tools and tests can
  // drive it without a physics contact.
  void carLeft(GameObject& carRoot);
};

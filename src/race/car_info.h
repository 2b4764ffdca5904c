#pragma once
// Progress of one car along the map's paths: the waypoint it heads for, the laps it still has
// to drive and its remaining distance to the finish. Owned by the car manager, one per car
// (index = car id: 0 the player, 1.. the opponents). Only the player ever follows a side path.
#include <vector>

#include "platform/core/math.h"

class Game;
class Transform;
class Path;
class PathChangingController;

class CarInfo {
 public:
  CarInfo(Game* game, Transform* car, int ID);

  Game* game;
  Transform* car;
  int id;
  int numberRaces;  // laps still to drive after the one in progress; -1 once finished
  Vector3 direction;
  float remainingDistance = 0;
  int nextWaypoint = 0;
  std::vector<Path*> pathList;
  PathChangingController* pathChanger = nullptr;  // player's record only
  int sidePathsDriven = 0;  // side paths followed to their end (player's record only)

  int NumberRaces() const { return numberRaces; }
  Vector3 Direction() const { return direction; }
  float RemainingDistance() const { return remainingDistance; }
  int NextWaypoint() const { return nextWaypoint; }
  void setNextWaypoint(int value) { nextWaypoint = value; }

  // Advances by the car's current position; once per frame while the race runs.
  void Update();

  // Main-path waypoint nextWaypoint, and the one before it; used by the respawn.
  Vector3 getNextWaypointPos() const;
  Vector3 getCurrentWaypointPos() const;

  // The car faces against its path (player's record only); perpendicular is the right way.
  bool isWrongWay() const;

 private:
  void updateOnMainPath(const Vector3& position, bool isPlayer);
  void updateOnSidePath(const Vector3& position);
};

// A standings entry: a car id and the remaining distance copied in each frame.
class CarDistance {
 public:
  explicit CarDistance(int ID) : id(ID) {}
  int id;
  float distance = 0;

  int ID() const { return id; }
  float Distance() const { return distance; }
};

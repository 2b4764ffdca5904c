#pragma once
// The map of a race scene: its waypoint paths (entry 0 is the main path around the circuit,
// further entries are side paths), grid positions, the opponents' destination points and the
// checkpoints of CHECK_POINT races. All fields are set by the scene builder.
#include <vector>

#include "platform/core/component.h"

class GameObject;
class Transform;
class Path;

class Map : public Component {
 public:
  std::vector<Transform*> spawnPointsList;   // grid, at least six points
  Transform* worldEnd = nullptr;             // minimap's far corner
  std::vector<Path*> pathList;               // [0] main path, then side paths
  std::vector<Transform*> destinationList;   // opponents drive to these in turn
  std::vector<GameObject*> checkPointList;   // triggers on layer 15

  // The main path, or nullptr when the map has none.
  Path* mainPath() const { return pathList.empty() ? nullptr : pathList[0]; }
  // Path by index; nullptr when out of range.
  Path* pathAt(int index) const;

  // CHECK_POINT mode: shows every checkpoint again (a new lap). Other modes: nothing.
  void resetCheckPoint();

  // Hides the checkpoints outside CHECK_POINT races.
  void start() override;
};

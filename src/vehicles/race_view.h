#pragma once
// What the cars and the race camera need of the race they drive in. The race controller (Game)
// is one: the vehicles sit below the race and never include its classes.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

class GameObject;
class SoundManager;
class Transform;

enum class GAME_STATE : int32_t {
  START = 0,    // countdown; cars stand on the grid
  RUNNING = 1,  // only this state lets cars drive
  PAUSE = 2,
  WIN = 3,
  LOSE = 4,
};

class RaceView {
 public:
  // The name of the scene object that carries the race controller.
  static constexpr const char* OBJECT_NAME = "GameManager";

  // Class-wide race state; there is one race at a time. Defined beside its reset in the .cpp.
  static GAME_STATE gameState;
  static GAME_STATE GameState() { return gameState; }

  // The race of the current scene's "GameManager" object; nullptr outside a race.
  static RaceView* find();

  RaceView() = default;
  virtual ~RaceView() = default;
  RaceView(const RaceView&) = delete;
  RaceView& operator=(const RaceView&) = delete;

  // Scene references, set by the scene builder. Any may be absent.
  SoundManager* soundManager = nullptr;
  GameObject* leftTrail = nullptr;  // skid trails the player's car shows while braking
  GameObject* rightTrail = nullptr;

  // Direction of the player's stretch of road, previous to next waypoint; zero before the
  // first progress update.
  virtual Vector3 playerRoadDirection() const = 0;
  // The brake of the player's car is held (the standings' isBrake).
  virtual void setBrakeHeld(bool held) = 0;
  // One of the map's destination points for the opponents; nullptr past the map's.
  virtual Transform* destinationPoint(int index) const = 0;
  // The player's car is beyond the barriers or has no road under it.
  virtual bool isPlayerOffRoad() const = 0;
  // Puts the player's car back on the road, as the respawn button does.
  virtual void respawnPlayer() = 0;
  // Every car of the race, the player's first; entries may be empty.
  virtual std::vector<GameObject*> raceCars() const = 0;
  // What the countdown camera looks at: the first opponent's car; nullptr without one.
  virtual Transform* cameraPathTarget() const = 0;
};

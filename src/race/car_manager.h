#pragma once
// The race's car manager: spawning (the base) and, once per frame of a running race, the
// progress of every car, the standings, the end check and the reward.
#include <memory>
#include <vector>

#include "race/base_car_manager.h"
#include "race/race_standings.h"

class GameObject;
class PathChangingController;

class CarManager : public BaseCarManager {
 public:
  // Spawns the cars (initCar) and creates their records (initCarInfo).
  explicit CarManager(Game* game);
  // Over cars already in the scene (index 0 the player's): records only, no spawning.
  CarManager(Game* game, std::vector<GameObject*> cars);

  std::unique_ptr<CarDistance> tempDistance;

  // Once per frame while the race runs: records, standings, end check, places, sort.
  void Update();
  // 1-based place of car id in the standings; the number of cars when it is not there.
  int getOrder(int id) const;
  // The player's place the verdict was given on (the standings move on during the finishing
  // view); the live place before the verdict.
  int finishingPlace() const { return verdictPlace > 0 ? verdictPlace : getOrder(0); }
  void checkGameOverCondition();
  // Coins of a career result with 1..3 stars on the current map and mode; else 0.
  static int calculateReward(int star);
  // The player's side-path switch when the car leaves a path-change trigger.
  // The player's car left a side-path trigger into the side path or out onto the main road.
  // Into it: the side path from its second waypoint (at its start) or its last (reversing in
  // at its end). Out: the main path at inWaypointID. Staying on the path it already follows
  // keeps the waypoint the record has reached.
  void changePath(bool intoSidePath, PathChangingController* pathChangingController);

  // The exchange sort of the standings, by distance ascending.
  void sortStandings();
  // Reward of a quick race by place (800, 700, 600); 0 for any other place.
  static int quickRaceReward(int place);
  // Stars of a career place (3, 2, 1); 0 for any other place.
  static int starsForPlace(int place);
  int verdictPlace = 0;  // 0 until the verdict
  // The player's place and wrong-way flag for the display, written by Update.
  RaceStandings standings;
};

#pragma once
// Creates the cars of a race from their templates, places them on the grid, makes the player's
// car and the opponents (navigation-agent drivers with a speed drawn for the career level),
// creates one progress record and one standings entry per car, starts them all at the end of
// the countdown and puts the player's car back on the track on request.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "race/car_info.h"
#include "race/drive_record.h"
#include "race/game_data.h"

class Game;
class GameObject;
class NavMeshAgent;
class PlayerCarController;
class EnemyCarController;
class PathChangingController;
class Transform;

class BaseCarManager {
 public:
  static constexpr int PLAYER_LAYER = 11;
  static constexpr int ENEMY_LAYER = 10;
  // Resource folder of the car templates: "Cars/" + template name.
  static constexpr const char* CAR_TEMPLATE_FOLDER = "Cars/";

  explicit BaseCarManager(Game* game);
  virtual ~BaseCarManager();
  BaseCarManager(const BaseCarManager&) = delete;
  BaseCarManager& operator=(const BaseCarManager&) = delete;

  Game* game;
  // Index = car id: 0 the player, 1..numberEnemies the opponents.
  std::vector<GameObject*> carList;
  std::vector<std::unique_ptr<CarInfo>> carInfo;
  std::vector<std::unique_ptr<CarDistance>> carDistance;  // the standings, leader first
  PlayerCarController* playerCarController = nullptr;
  std::vector<EnemyCarController*> enemyCarController;  // [0] stays empty
  bool isBrake = false;  // the brake button is held
  static inline GameObject* playerscar = nullptr;
  // What the drive watcher sees of the player's car this race; respawns count here.
  DriveRecord driveRecord;

  // "Cars/<template name>"; an unknown car gives Bentley_V8's.
  static std::string getCarTemplate(CAR_NAME carName);
  static std::string getCarTemplateName(CAR_NAME carName);

  void initCar();
  // Speed and acceleration of opponent id for the current career level.
  static void initEnemyDifficulty(NavMeshAgent& agent, int id);
  // The speed base B and acceleration bound A of the difficulty table, for a level (and the
  // player's car, which sets B in a quick race).
  struct Difficulty { int speedBase; int accelerationBound; };
  static Difficulty difficultyFor(int level, int selectedCar);
  // One draw for opponent id: speed B - 7 id - (1..19), acceleration 5..A-1 (agent units).
  struct EnemyDrive { int speed; int acceleration; };
  static EnemyDrive drawEnemyDifficulty(int id);
  void initCarInfo();
  void setTarget();
  void startCar();
  Transform* getCameraPathTarget() const;
  void respawnPlayerCar();
  // The player's car stands where the last respawn put it: a trigger it was moved out of has
  // seen a jump, not a drive, and must not change the path the car follows.
  bool isAtRespawnPoint(const Vector3& carPosition) const;

  // The side path the player's car is on (pathChanger of its controller); nullptr on the
  // main path or when there is no player's controller.
  PathChangingController* playerPathChanger() const;
  void setPlayerPathChanger(PathChangingController* pathChanger);

  GameObject* playerCar() const { return carList.empty() ? nullptr : carList[0]; }
  CarInfo* playerInfo() const { return carInfo.empty() ? nullptr : carInfo[0].get(); }

 protected:
  // Builds over cars that already exist (tests, tools): no spawning.
  struct AdoptCars {};
  BaseCarManager(Game* game, AdoptCars, std::vector<GameObject*> cars);

 private:
  // Without a controller of its own the manager keeps the player's path changer here.
  PathChangingController* ownPathChanger = nullptr;
  std::optional<Vector3> lastRespawnPoint;
};

#include "race/base_car_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/scene_manager.h"
#include "profile/profile_manager.h"
#include "race/game.h"
#include "race/id_pool.h"
#include "race/map.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "vehicles/car_data.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicles/player_car_controller.h"
#include "vehicles/vehicle_layers.h"

namespace {
constexpr std::array<const char*, GameData::CAR_COUNT> kTemplateNames = {
    "Aston_Martin_DB9",  "Audi_R8",     "Bentley_V8",           "Ferrari_458",
    "Lamborghini_LP560", "Lamborghini_Veneno", "Marussia_B2", "Maserati_GranTurismo",
    "Mercedes_Benz_SLS", "Porsche_911", "OTO",
};
// Freeze rotation about x (16) and z (64): these maps' cars only turn about their up axis.
constexpr int kFreezeRotationXZ = 80;
// The opponents' templates come from the ten ownable cars, never OTO.
constexpr int kEnemyTemplatePool = 10;
// A respawn looks for the road this far above and below its waypoints, units.
constexpr float kRespawnSearch = 6.0f;

void setLayerRecursively(GameObject& object, int layer) {
  object.setLayer(layer);
  for (Transform* child : object.transform().children()) setLayerRecursively(child->gameObject(), layer);
}

// The driver "initCar" gave the car, when it is of the kind asked for.
PlayerCarController* playerControllerOf(GameObject* car) {
  CarData* data = car ? car->getComponent<CarData>() : nullptr;
  if (!data || !data->carController || !data->carController->isPlayer()) return nullptr;
  return static_cast<PlayerCarController*>(data->carController.get());
}
EnemyCarController* enemyControllerOf(GameObject* car) {
  CarData* data = car ? car->getComponent<CarData>() : nullptr;
  if (!data || !data->carController || data->carController->isPlayer()) return nullptr;
  return static_cast<EnemyCarController*>(data->carController.get());
}

// Opponents are moved by their agent: no rigid body, wheels disabled.
void removeWheelPhysics(GameObject& car) {
  if (auto* body = car.getComponent<Rigidbody>()) destroy(*body);
  if (auto* data = car.getComponent<CarData>())
    for (WheelCollider* wheel : {data->wheelFL, data->wheelFR, data->wheelRL, data->wheelRR})
      if (wheel) wheel->setEnabled(false);
}

// The agent with the difficulty of opponent id and the opponents' agent settings.
NavMeshAgent& addEnemyAgent(GameObject& car, int id, int templateId) {
  auto& agent = car.addComponent<NavMeshAgent>();
  BaseCarManager::initEnemyDifficulty(agent, id);
  agent.setAngularSpeed(720);
  agent.setAutoBraking(false);
  agent.setAutoTraverseOffMeshLink(false);
  agent.setRadius(2.5f);
  agent.setHeight(3);
  // These two bodies sit lower on their wheels.
  if (templateId == static_cast<int>(CAR_NAME::PORSCHE_911) ||
      templateId == static_cast<int>(CAR_NAME::MASERATI_GRAN_TURISMO))
    agent.setBaseOffset(0.6f);
  return agent;
}

// The opponents' agents go where they are sent, so the physics pushing the player's car out of
// one could only squeeze it against a barrier and throw it. The player's controller parts the
// cars instead (CarSeparation); the contact is still reported.
void leaveCarContactsToTheSeparation() {
  Physics::setLayerContactResponse(BaseCarManager::PLAYER_LAYER, BaseCarManager::ENEMY_LAYER, false);
}

int selectedCar() {
  return ProfileManager::userProfile ? ProfileManager::userProfile->SelectedCar() : 0;
}
}  // namespace

BaseCarManager::BaseCarManager(Game* game_) : game(game_) { leaveCarContactsToTheSeparation(); }

BaseCarManager::BaseCarManager(Game* game_, AdoptCars, std::vector<GameObject*> cars)
    : game(game_), carList(std::move(cars)) {
  leaveCarContactsToTheSeparation();
  enemyCarController.assign(carList.size(), nullptr);
  if (!carList.empty()) {
    playerscar = carList[0];
    playerCarController = playerControllerOf(carList[0]);
  }
  for (size_t j = 1; j < carList.size(); ++j) enemyCarController[j] = enemyControllerOf(carList[j]);
}

BaseCarManager::~BaseCarManager() {
  for (GameObject* car : carList)
    if (car == playerscar) playerscar = nullptr;
}

std::string BaseCarManager::getCarTemplateName(CAR_NAME carName) {
  const int index = static_cast<int>(carName);
  if (index < 0 || index >= GameData::CAR_COUNT) return "Bentley_V8";
  return kTemplateNames[static_cast<size_t>(index)];
}

std::string BaseCarManager::getCarTemplate(CAR_NAME carName) {
  return std::string(CAR_TEMPLATE_FOLDER) + getCarTemplateName(carName);
}

BaseCarManager::Difficulty BaseCarManager::difficultyFor(int level, int car) {
  if (level >= 0 && level <= 35) {
    // Two levels share a step up to 33; 34 and 35 each take their own.
    const int step = level <= 33 ? level / 2 : level - 17;
    const int accelerationStep = std::min(level / 4, 8);
    return {87 + 5 * step, 65 + 5 * accelerationStep};
  }
  // A quick race matches the opponents to the player's car.
  const int base = car >= 0 && car <= 9 ? 77 + 10 * car : 77;
  return {base, 105};
}

BaseCarManager::EnemyDrive BaseCarManager::drawEnemyDifficulty(int id) {
  const Difficulty d = difficultyFor(GameData::level, selectedCar());
  const int r = Random::range(1, 20);
  return {d.speedBase - 7 * id - r, Random::range(5, d.accelerationBound)};
}

void BaseCarManager::initEnemyDifficulty(NavMeshAgent& agent, int id) {
  const EnemyDrive drive = drawEnemyDifficulty(id);
  agent.setSpeed(static_cast<float>(drive.speed));
  agent.setAcceleration(static_cast<float>(drive.acceleration));
}

namespace {
// A grid point by index; a map with too few points gets its last one, logged.
Transform* gridPoint(const Map* map, int index) {
  if (!map || map->spawnPointsList.empty()) {
    Debug::log("init Car: the map has no grid points");
    return nullptr;
  }
  const int count = static_cast<int>(map->spawnPointsList.size());
  if (index >= count) {
    Debug::log("init Car: the map has no grid point " + std::to_string(index));
    index = count - 1;
  }
  return map->spawnPointsList[static_cast<size_t>(index)];
}

Vector3 positionOf(const Transform* t) { return t ? t->position() : Vector3::zero(); }
Quaternion rotationOf(const Transform* t) { return t ? t->rotation() : Quaternion::identity(); }
}  // namespace

void BaseCarManager::initCar() {
  if (ProfileManager::userProfile) ProfileManager::userProfile->calculateCarUnlocked();
  const int c = selectedCar();
  const Map* map = game ? game->map : nullptr;

  int enemies = std::clamp(GameData::numberEnemies, 0, kEnemyTemplatePool);
  const int gridSize = map ? static_cast<int>(map->spawnPointsList.size()) : 0;
  if (gridSize > 0 && enemies > gridSize - 1) {
    // Two cars on one grid point would be thrown apart by the physics.
    Debug::log("init Car: " + std::to_string(gridSize) + " grid points hold only " +
               std::to_string(gridSize - 1) + " opponents");
    enemies = gridSize - 1;
  }
  carList.assign(static_cast<size_t>(enemies) + 1, nullptr);
  Debug::log("init Car_________________________________" + std::to_string(c));

  Vector3 position;
  Quaternion rotation;
  if (GameData::isFirstRacer) {
    Debug::log("init Car_________________________________isFirstRacer");
    position = positionOf(gridPoint(map, 5));
    rotation = rotationOf(gridPoint(map, 0));
  } else {
    Debug::log("init Car_________________________________isFirstRacer_false");
    position = positionOf(gridPoint(map, 0));
    rotation = rotationOf(gridPoint(map, 0));
  }
  GameObject* player = Resources::instantiate(getCarTemplate(static_cast<CAR_NAME>(c)), position, rotation);
  carList[0] = player;
  if (player) {
    Debug::log(player->name() + "_____________________________________");
    player->setName("Player");
    playerscar = player;
    setLayerRecursively(*player, PLAYER_LAYER);
    player->sendMessage("initCar", true);
    playerCarController = playerControllerOf(player);
    const MAP_NAME m = GameData::selectedMap;
    if (m == MAP_NAME::TOKYO || m == MAP_NAME::HANOI || m == MAP_NAME::CHINA)
      if (auto* body = player->getComponent<Rigidbody>()) body->setConstraints(kFreezeRotationXZ);
    player->addComponent<NavMeshObstacle>(2.0f, 3.0f);
  }

  enemyCarController.assign(carList.size(), nullptr);
  ID_Pool pool(kEnemyTemplatePool);
  for (int j = 1; j <= enemies; ++j) {
    const int t = pool.allocateID();
    Transform* at = GameData::isFirstRacer ? gridPoint(map, j - 1) : gridPoint(map, j);
    Transform* facing = gridPoint(map, j);
    GameObject* enemy = Resources::instantiate(getCarTemplate(static_cast<CAR_NAME>(t)), positionOf(at), rotationOf(facing));
    carList[static_cast<size_t>(j)] = enemy;
    if (!enemy) continue;
    enemy->setName("Enemy_" + std::to_string(j));
    setLayerRecursively(*enemy, ENEMY_LAYER);
    enemy->sendMessage("initCar", false);
    removeWheelPhysics(*enemy);
    NavMeshAgent& agent = addEnemyAgent(*enemy, j, t);
    EnemyCarController* controller = enemyControllerOf(enemy);
    enemyCarController[static_cast<size_t>(j)] = controller;
    if (controller) controller->setAgent(&agent);
  }
}

void BaseCarManager::initCarInfo() {
  carInfo.clear();
  carDistance.clear();
  for (size_t i = 0; i < carList.size(); ++i) {
    Transform* car = carList[i] ? &carList[i]->transform() : nullptr;
    carInfo.push_back(std::make_unique<CarInfo>(game, car, static_cast<int>(i)));
    carDistance.push_back(std::make_unique<CarDistance>(static_cast<int>(i)));
  }
}

void BaseCarManager::setTarget() {
  if (!game || carList.empty() || !carList[0]) return;
  if (game->maincam) game->maincam->gameObject().sendMessage("setTarget", &carList[0]->transform());
}

void BaseCarManager::startCar() {
  if (CarData* player = carList.empty() || !carList[0] ? nullptr : carList[0]->getComponent<CarData>())
    player->runningForward();
  isBrake = false;
  for (size_t j = 1; j < enemyCarController.size(); ++j) if (enemyCarController[j]) enemyCarController[j]->startCar();
}

Transform* BaseCarManager::getCameraPathTarget() const {
  return carList.size() > 1 && carList[1] ? &carList[1]->transform() : nullptr;
}

void BaseCarManager::respawnPlayerCar() {
  if (playerCarController) {
    playerCarController->stuckTime = 0;
    playerCarController->isStuck = false;
    playerCarController->lostTime = 0;
  }
  GameObject* player = playerCar();
  CarInfo* info = playerInfo();
  if (!player || !info) return;
  driveRecord.resets++;
  const Vector3 c = info->getCurrentWaypointPos();
  const Vector3 n = info->getNextWaypointPos();
  Vector3 at{(c.x + n.x) / 2, c.y + 2, (c.z + n.z) / 2};
  // Stood on the road with its wheels just touching: dropped from two units above the
  // waypoint it fell and bounced, and the landing could tip it.
  RaycastHit ground;
  const float above = std::max(c.y, n.y) + kRespawnSearch;
  if (Physics::raycast({at.x, above, at.z}, Vector3::down(), 2 * kRespawnSearch, ground, 1 << VehicleLayers::DEFAULT))
    if (const CarData* data = player->getComponent<CarData>()) at.y = ground.point.y + data->standingHeight();
  player->transform().setPosition(at);
  lastRespawnPoint = at;
  const Vector3 along = n - c;
  if (along.sqrMagnitude() > 0) player->transform().setRotation(Quaternion::lookRotation(along));
  if (auto* body = player->getComponent<Rigidbody>()) {
    body->setVelocity(Vector3::zero());
    body->setAngularVelocity(Vector3::zero());
  }
}

bool BaseCarManager::isAtRespawnPoint(const Vector3& carPosition) const {
  // Straight after a respawn the car stands still; a car that drove out of a trigger is past
  // its edge, further than this from any point it was put down inside it.
  constexpr float kRespawnPointRadius = 1.5f;
  if (!lastRespawnPoint) return false;
  const Vector3 d = carPosition - *lastRespawnPoint;
  return d.x * d.x + d.z * d.z < kRespawnPointRadius * kRespawnPointRadius;
}

PathChangingController* BaseCarManager::playerPathChanger() const {
  return playerCarController ? playerCarController->pathChanger : ownPathChanger;
}

void BaseCarManager::setPlayerPathChanger(PathChangingController* pathChanger) {
  if (playerCarController)
    playerCarController->pathChanger = pathChanger;
  else
    ownPathChanger = pathChanger;
}

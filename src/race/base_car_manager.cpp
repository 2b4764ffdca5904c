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
#include "race/race_links.h"

#if CIRCUITSIX_HAS_NAVIGATION
#include "platform/navigation/nav_mesh_agent.h"
#endif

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

void setLayerRecursively(GameObject& object, int layer) {
  object.setLayer(layer);
  for (Transform* child : object.transform().children()) setLayerRecursively(child->gameObject(), layer);
}

int selectedCar() {
  return ProfileManager::userProfile ? ProfileManager::userProfile->SelectedCar() : 0;
}
}  // namespace

BaseCarManager::BaseCarManager(Game* game_) : game(game_) {}

BaseCarManager::BaseCarManager(Game* game_, AdoptCars, std::vector<GameObject*> cars)
    : game(game_), carList(std::move(cars)) {
  enemyCarController.assign(carList.size(), nullptr);
  if (!carList.empty()) {
    playerscar = carList[0];
    playerCarController = RaceLinks::playerControllerOf(carList[0]);
  }
  for (size_t j = 1; j < carList.size(); ++j) enemyCarController[j] = RaceLinks::enemyControllerOf(carList[j]);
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

void BaseCarManager::initEnemyDifficulty([[maybe_unused]] NavMeshAgent& agent, [[maybe_unused]] int id) {
  const EnemyDrive drive = drawEnemyDifficulty(id);
#if CIRCUITSIX_HAS_NAVIGATION
  agent.setSpeed(static_cast<float>(drive.speed));
  agent.setAcceleration(static_cast<float>(drive.acceleration));
#else
  (void)drive;
#endif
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
    playerCarController = RaceLinks::playerControllerOf(player);
    const MAP_NAME m = GameData::selectedMap;
    if (m == MAP_NAME::TOKYO || m == MAP_NAME::HANOI || m == MAP_NAME::CHINA)
      RaceLinks::setRotationConstraints(player, kFreezeRotationXZ);
    RaceLinks::addObstacle(player, 2, 3);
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
    RaceLinks::removeWheelPhysics(enemy);
    NavMeshAgent* agent = RaceLinks::addEnemyAgent(enemy, j, t);
    EnemyCarController* controller = RaceLinks::enemyControllerOf(enemy);
    enemyCarController[static_cast<size_t>(j)] = controller;
    RaceLinks::setEnemyAgent(controller, agent);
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
  RaceLinks::setCameraTarget(game->maincam, &carList[0]->transform());
}

void BaseCarManager::startCar() {
  if (!carList.empty()) RaceLinks::releaseBrake(carList[0]);
  isBrake = false;
  for (size_t j = 1; j < enemyCarController.size(); ++j) RaceLinks::startEnemy(enemyCarController[j]);
}

Transform* BaseCarManager::getCameraPathTarget() const {
  return carList.size() > 1 && carList[1] ? &carList[1]->transform() : nullptr;
}

void BaseCarManager::respawnPlayerCar() {
  RaceLinks::clearStuck(playerCarController);
  GameObject* player = playerCar();
  CarInfo* info = playerInfo();
  if (!player || !info) return;
  driveRecord.resets++;
  const Vector3 c = info->getCurrentWaypointPos();
  const Vector3 n = info->getNextWaypointPos();
  player->transform().setPosition({(c.x + n.x) / 2, c.y + 2, (c.z + n.z) / 2});
  const Vector3 along = n - c;
  if (along.sqrMagnitude() > 0) player->transform().setRotation(Quaternion::lookRotation(along));
  RaceLinks::setVelocity(player, Vector3::zero());
}

PathChangingController* BaseCarManager::playerPathChanger() const {
  return playerCarController ? RaceLinks::pathChangerOf(playerCarController) : ownPathChanger;
}

void BaseCarManager::setPlayerPathChanger(PathChangingController* pathChanger) {
  if (playerCarController)
    RaceLinks::setPathChanger(playerCarController, pathChanger);
  else
    ownPathChanger = pathChanger;
}

/*
 * Turns the cars' progress records into places once per frame and decides from the player's record
 * or the race clock when the race ends and what it pays. Update copies the remaining distances
 * into the standings entries, then runs the end check and hands out places before it sorts, so
 * places read during a frame come from the previous frame's sort. The end check answers Game with
 * setReward and winGame or loseGame, whose verdict flag keeps Update from running it again.
 */
#include "race/car_manager.h"

#include <algorithm>
#include <utility>

#include "profile/profile_manager.h"
#include "race/career_reward.h"
#include "race/game.h"
#include "race/map.h"
#include "race/path.h"
#include "race/path_changing_controller.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicles/player_car_controller.h"

CarManager::CarManager(Game* game_) : BaseCarManager(game_), tempDistance(std::make_unique<CarDistance>(0)) {
  initCar();
  initCarInfo();
}

CarManager::CarManager(Game* game_, std::vector<GameObject*> cars)
    : BaseCarManager(game_, AdoptCars{}, std::move(cars)), tempDistance(std::make_unique<CarDistance>(0)) {
  initCarInfo();
}

void CarManager::Update() {
  for (auto& info : carInfo) info->Update();
  for (auto& entry : carDistance) {
    // Sorting moves ids between entries, so the car is found by the entry's id and not by its
    // position in the list.
    const int id = entry->id;
    if (id >= 0 && id < static_cast<int>(carInfo.size()))
      entry->distance = carInfo[static_cast<size_t>(id)]->RemainingDistance();
  }
  // One verdict per race: the finishing view keeps the state RUNNING for a while.
  if (!game || !game->isVerdictGiven()) checkGameOverCondition();
  // Starts at 1 because index 0 is the player's car, whose place goes to the display through
  // standings.
  for (size_t id = 1; id < enemyCarController.size(); ++id)
    if (EnemyCarController* enemy = enemyCarController[id]) enemy->setOrder(getOrder(static_cast<int>(id)));
  if (game) {
    CarInfo* player = playerInfo();
    standings.playerOrder = getOrder(0);
    standings.isWrongWay = player && player->isWrongWay();
    ++standings.updates;
  }
  sortStandings();
}

void CarManager::sortStandings() {
  // Swaps the contents of two entries through tempDistance; the entry objects stay where they are.
  // Distances 30, 10, 20 for ids 0, 1, 2 become 10, 20, 30 with ids 1, 2, 0, so getOrder(0) is
  // then 3.
  const size_t count = carDistance.size();
  for (size_t i = 0; i + 1 < count; ++i)
    for (size_t j = i + 1; j < count; ++j)
      if (carDistance[i]->distance > carDistance[j]->distance) {
        tempDistance->id = carDistance[i]->id;
        tempDistance->distance = carDistance[i]->distance;
        carDistance[i]->id = carDistance[j]->id;
        carDistance[i]->distance = carDistance[j]->distance;
        carDistance[j]->id = tempDistance->id;
        carDistance[j]->distance = tempDistance->distance;
      }
}

int CarManager::getOrder(int id) const {
  for (size_t i = 0; i < carDistance.size(); ++i)
    if (carDistance[i]->id == id) return static_cast<int>(i) + 1;
  return static_cast<int>(carDistance.size());
}

int CarManager::quickRaceReward(int place) {
  switch (place) {
    case 1: return 800;
    case 2: return 700;
    case 3: return 600;
    default: return 0;
  }
}

int CarManager::starsForPlace(int place) { return place >= 1 && place <= 3 ? 4 - place : 0; }

void CarManager::checkGameOverCondition() {
  if (!game) return;
  const CarInfo* player = playerInfo();
  bool over = false;
  switch (GameData::selectedMode) {
    case GAME_MODE::NORMAL: over = player && player->NumberRaces() < 0; break;
    case GAME_MODE::TIME_TRIAL:
    case GAME_MODE::CHECK_POINT: over = game->DeltaTime() >= GameData::duration; break;
  }
  if (!over) return;

  // Cleared first, so that the losing exits below leave no reward behind.
  game->setReward(0);
  verdictPlace = getOrder(0);
  // Too few checkpoints lose the race whatever the place; a missing player controller counts as
  // none reached.
  if (GameData::selectedMode == GAME_MODE::CHECK_POINT &&
      (playerCarController ? playerCarController->numberCheckPoint : 0) < GameData::numberCheckpoints) {
    game->loseGame();
    return;
  }
  const int place = getOrder(0);
  if (GameData::level == -1) {
    const int reward = quickRaceReward(place);
    if (reward == 0) {
      game->loseGame();
      return;
    }
    game->setReward(reward);
    game->winGame();
    return;
  }
  const int stars = starsForPlace(place);
  if (stars == 0) {
    game->loseGame();
    return;
  }
  game->setReward(calculateReward(stars));
  auto& user = ProfileManager::userProfile;
  // Has to be stored before Game::mywin runs, which pays a career reward only if this level's last
  // reward is above 0.
  if (user && GameData::level >= 0 && GameData::level < static_cast<int>(user->MapProfile().size()))
    user->MapProfile()[static_cast<size_t>(GameData::level)].setLastReward(stars);
  game->winGame();
}

int CarManager::calculateReward(int star) {
  return careerReward(GameData::selectedMap, GameData::selectedMode, star);
}

void CarManager::changePath(bool intoSidePath, PathChangingController* pcc) {
  CarInfo* player = playerInfo();
  if (!pcc || !player) return;
  PathChangingController* followed = playerPathChanger();
  if (intoSidePath) {
    if (followed && followed->subPathID == pcc->subPathID) return;
    Path* side = game && game->map ? game->map->pathAt(pcc->subPathID) : nullptr;
    setPlayerPathChanger(pcc);
    // With 6 points, entering at the far end aims at index 5. A side path that can't be found
    // falls back to index 1, and an empty one gives 0 at its far end.
    player->setNextWaypoint(pcc->isStartOfSidePath() || !side ? 1 : std::max(0, side->count() - 1));
  } else if (followed) {
    setPlayerPathChanger(nullptr);
    player->setNextWaypoint(pcc->inWaypointID);
  }
}

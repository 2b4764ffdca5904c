#include "race/car_info.h"

#include "platform/core/transform.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/map.h"
#include "race/path.h"
#include "race/path_changing_controller.h"

namespace {
// A side path the record can follow: it exists and has at least two waypoints.
Path* usableSidePath(const std::vector<Path*>& pathList, const PathChangingController* pcc) {
  if (!pcc || pcc->subPathID <= 0 || pcc->subPathID >= static_cast<int>(pathList.size())) return nullptr;
  Path* side = pathList[static_cast<size_t>(pcc->subPathID)];
  return side && side->count() >= 2 ? side : nullptr;
}

PathChangingController* playerPathChangerOf(const Game* game) {
  return game && game->carManager ? game->carManager->playerPathChanger() : nullptr;
}
}  // namespace

CarInfo::CarInfo(Game* game_, Transform* car_, int ID)
    : game(game_), car(car_), id(ID), numberRaces(GameData::numberRaces) {
  if (game && game->map) pathList = game->map->pathList;
}

void CarInfo::Update() {
  if (!car || pathList.empty() || !pathList[0] || pathList[0]->count() == 0) return;
  const Vector3 position = car->position();
  if (id != 0) {
    updateOnMainPath(position, false);
    return;
  }
  PathChangingController* pcc = playerPathChangerOf(game);
  if (pcc && usableSidePath(pathList, pcc)) {
    pathChanger = pcc;
    updateOnSidePath(position);
  } else {
    updateOnMainPath(position, true);
  }
}

void CarInfo::updateOnMainPath(const Vector3& position, bool isPlayer) {
  const Path& main = *pathList[0];
  const int n = main.count();
  // A switch back from a longer side path may leave an index the main path does not have.
  if (!main.isValidWaypointIndex(nextWaypoint)) nextWaypoint = 0;
  if (main.isReachWaypoint(position, nextWaypoint)) {
    if (nextWaypoint == 0) {
      numberRaces -= 1;
      if (isPlayer && game && game->map) game->map->resetCheckPoint();
    }
    nextWaypoint = (nextWaypoint + 1) % n;
  }
  const Vector3 next = main.waypointPosition(nextWaypoint);
  remainingDistance = Vector3::distance(position, next) + main.getDistance(nextWaypoint, 0, numberRaces);
  if (isPlayer) direction = next - main.waypointPosition(main.getPreviousWaypoint(nextWaypoint));
}

void CarInfo::updateOnSidePath(const Vector3& position) {
  const Path& main = *pathList[0];
  const Path& side = *usableSidePath(pathList, pathChanger);
  const int n = side.count();
  // A join point outside the main path would log and count as 0; measure from the line then.
  const int join = main.isValidWaypointIndex(pathChanger->outWaypointID) ? pathChanger->outWaypointID : 0;
  if (!side.isValidWaypointIndex(nextWaypoint)) nextWaypoint = 0;
  if (side.isReachWaypoint(position, nextWaypoint)) {
    if (nextWaypoint == n - 1) {
      // The end of the side path is the join: from here the car is on the main path again.
      // Wrapping to the side path's first waypoint would send it back the whole side path.
      if (game && game->carManager) game->carManager->setPlayerPathChanger(nullptr);
      ++sidePathsDriven;
      nextWaypoint = join;
      updateOnMainPath(position, true);
      return;
    }
    nextWaypoint += 1;
  }
  const Vector3 next = side.waypointPosition(nextWaypoint);
  remainingDistance = Vector3::distance(position, next) + side.getDistance(nextWaypoint, n - 1, 0) +
                      main.getDistance(join, 0, numberRaces);
  direction = next - side.waypointPosition(side.getPreviousWaypoint(nextWaypoint));
}

namespace {
// The path the record's nextWaypoint counts on: the side path while the player follows one.
const Path* followedPath(const CarInfo& info) {
  if (info.pathList.empty()) return nullptr;
  if (info.id == 0)
    if (Path* side = usableSidePath(info.pathList, playerPathChangerOf(info.game))) return side;
  return info.pathList[0];
}
}  // namespace

Vector3 CarInfo::getNextWaypointPos() const {
  const Path* path = followedPath(*this);
  if (!path || path->count() == 0) return car ? car->position() : Vector3::zero();
  return path->waypointPosition(path->isValidWaypointIndex(nextWaypoint) ? nextWaypoint : 0);
}

Vector3 CarInfo::getCurrentWaypointPos() const {
  const Path* path = followedPath(*this);
  if (!path || path->count() == 0) return car ? car->position() : Vector3::zero();
  const int next = path->isValidWaypointIndex(nextWaypoint) ? nextWaypoint : 0;
  return path->waypointPosition(path->getPreviousWaypoint(next));
}

bool CarInfo::isWrongWay() const {
  if (!car) return false;
  return Vector3::dot(direction.normalized(), car->forward().normalized()) < 0;
}

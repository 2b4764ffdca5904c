#include "race/path_changing_controller.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/map.h"
#include "race/path.h"

void PathChangingController::start() {
  game = Game::find();
  Path* side = game && game->map ? game->map->pathAt(subPathID) : nullptr;
  if (!side || side->count() < 2) {
    Debug::log("PathChangingController of \"" + gameObject().name() + "\": side path " +
               std::to_string(subPathID) + " is missing or has fewer than two waypoints");
    return;
  }
  const Path* main = game->map->mainPath();
  if (!main || !main->isValidWaypointIndex(inWaypointID) || !main->isValidWaypointIndex(outWaypointID))
    Debug::log("PathChangingController of \"" + gameObject().name() + "\": waypoint ids " +
               std::to_string(inWaypointID) + " and " + std::to_string(outWaypointID) +
               " are not all on the main path");
  const int last = side->count() - 1;
  if (isStartOfSidePath())
    direction = side->waypointPosition(0) - side->waypointPosition(1);
  else
    direction = side->waypointPosition(last) - side->waypointPosition(last - 1);
}

void PathChangingController::onTriggerExit(Collider& other) {
  // The car's parts (body, wheels) are children; the layer is read on its root.
  Transform* root = other.gameObject().transform().root();
  if (root) carLeft(root->gameObject());
}

void PathChangingController::carLeft(GameObject& carRoot) {
  if (carRoot.layer() != PLAYER_LAYER) return;
  if (!game || !game->carManager) return;
  // A respawn moved the car out of the volume; the path it follows is the one it was put on.
  if (game->carManager->isAtRespawnPoint(carRoot.transform().position())) return;
  // The side of the volume the car came out on decides, not the way it faces: a car braking
  // out of the side path faces the same way as one reversing into it, and a car on the main
  // road at the mouth faces the way into the side path.
  const bool cameOutIntoSidePath = Vector3::dot(carRoot.transform().position() - transform().position(), direction) < 0;
  game->carManager->changePath(cameOutIntoSidePath, this);
}

/*
 * Steers an opponent through its navigation agent's speed limit and destination. startCar
 * remembers the agent's speed and sends it to the first point; physicsStep then raises the limit
 * back to that speed and hands over the next point as the car nears the current one. The agent has
 * to be set before startCar, which otherwise does nothing.
 */
#include "vehicles/enemy_car_controller.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/render/text_label.h"
#include "vehicles/car_data.h"
#include "vehicles/race_view.h"

namespace {
// Destination point index of the map, or nullptr when the map has no such point.
Transform* destinationPoint(const RaceView* game, int index) { return game ? game->destinationPoint(index) : nullptr; }
}  // namespace

EnemyCarController::EnemyCarController(::CarData& car) : BaseCarController(car) {
  game = RaceView::find();
  destinationIndex = 1;
}

void EnemyCarController::startCar() {
  if (!agent) return;
  cruiseSpeed = agent->speed();
  // An agent with speed 50 and acceleration 20 gets min(20, 61 / 7), about 8.7 units/s², and is
  // back at 50 after roughly 5.7 s.
  launchRate = std::min(agent->acceleration(), std::max(cruiseSpeed, STARTING_CAR_TOP_SPEED) / LAUNCH_SECONDS);
  launchSpeed = 0;
  if (launchRate > 0) agent->setSpeed(0);
  if (Transform* first = destinationPoint(game, 0)) agent->setDestination(first->position());
}

void EnemyCarController::launchStep() {
  if (!isLaunching() || !agent) return;
  launchSpeed += launchRate * Time::fixedDeltaTime();
  if (launchSpeed >= cruiseSpeed) {
    launchSpeed = cruiseSpeed;
    launchRate = 0;
  }
  agent->setSpeed(launchSpeed);
}

void EnemyCarController::setOrder(int order) {
  if (carData.carInfo) carData.carInfo->text = std::to_string(order);
}

void EnemyCarController::physicsStep() {
  launchStep();
  if (destinationIndex < 1 || destinationIndex > DESTINATION_COUNT) return;
  // A map with fewer than three points leaves the agent on the last target it has.
  Transform* target = destinationPoint(game, destinationIndex - 1);
  if (!target) return;
  if (Vector3::distance(carData.transform().position(), target->position()) >= SWITCH_DISTANCE) return;
  // destinationIndex counts from 1 and next from 0: 1 gives 1, 2 gives 2 and 3 wraps to 0, so the
  // index stored below becomes 2, 3 or 1.
  int next = destinationIndex % DESTINATION_COUNT;
  Transform* nextPoint = destinationPoint(game, next);
  if (!nextPoint) return;
  if (agent) agent->setDestination(nextPoint->position());
  destinationIndex = next + 1;
}

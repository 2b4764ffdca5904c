/*
 * Copies the x and z of the camera's target each frame but keeps the object's own y; outside
 * RUNNING, or without a target, the object stays where it is.
 */
#include "vehicles/effect_controller.h"

#include "platform/core/game_object.h"
#include "vehicles/camera_controller.h"
#include "vehicles/race_view.h"

void EffectController::update() {
  if (RaceView::GameState() != GAME_STATE::RUNNING || !cameraController) return;
  const Transform* target = cameraController->Target();
  if (!target) return;
  Vector3 follow = target->position();
  transform().setPosition({follow.x, transform().position().y, follow.z});
}

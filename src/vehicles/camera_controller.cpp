#include "vehicles/camera_controller.h"

#include <variant>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/race_view.h"
#include "vehicles/waypoint_loop.h"

void CameraController::awake() {
  handle("setTarget", [this](const MessageArg& arg) {
    if (auto* const* t = std::get_if<Transform*>(&arg)) {
      setTarget(*t);
    } else if (auto* const* o = std::get_if<GameObject*>(&arg); o && *o) {
      setTarget(&(*o)->transform());
    }
  });
}

void CameraController::start() {
  if (!game) game = RaceView::find();
  if (path && path->isValidWaypointIndex(currentWaypoint))
    transform().setPosition(path->waypointPosition(currentWaypoint));
}

void CameraController::setTarget(Transform* newTarget) {
  target = newTarget;
  if (target) transform().setPosition(target->position());
}

void CameraController::lateUpdate() {
  if (RaceView::GameState() == GAME_STATE::START) {
    if (path) flyThrough();
  } else if (target) {
    chase();
  }
}

void CameraController::flyThrough() {
  Vector3 position = transform().position();
  if (path->isReachWaypoint(position, currentWaypoint)) {
    currentWaypoint = (currentWaypoint + 1) % path->count();
    return;
  }
  if (!path->isValidWaypointIndex(currentWaypoint)) return;
  velocity = (path->waypointPosition(currentWaypoint) - position).normalized() * speed * Time::deltaTime();
  transform().setPosition(position + velocity);
  Transform* look = game ? game->cameraPathTarget() : nullptr;
  if (look) transform().lookAt(*look);
}

void CameraController::chase() {
  wantedRotationAngle = target->eulerAngles().y;
  currentRotationAngle = transform().eulerAngles().y;
  currentRotationAngle = Mathf::lerpAngle(currentRotationAngle, wantedRotationAngle, rotationDamping * Time::deltaTime());
  Vector3 behind = Quaternion::euler(0, currentRotationAngle, 0) * Vector3::forward() * distance;
  Vector3 position = target->position() - behind;
  position.y += HEIGHT;
  transform().setPosition(position);
  transform().lookAt(*target);
  // Paused (0) or in the finishing view (0.2): no shake.
  if (Time::timeScale() != 1.0f) return;
  const Rigidbody* body = target->gameObject().getComponent<Rigidbody>();
  if (!body) return;
  float targetSpeed = body->velocity().magnitude();
  if (targetSpeed > SHAKE_SPEED)
    transform().setPosition(transform().position() + Random::insideUnitSphere() * (SHAKE_PER_SPEED * targetSpeed));
}

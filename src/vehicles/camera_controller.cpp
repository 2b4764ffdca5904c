#include "vehicles/camera_controller.h"

#include <algorithm>
#include <variant>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_box.h"
#include "vehicles/race_view.h"
#include "vehicles/vehicle_layers.h"
#include "vehicles/waypoint_loop.h"

namespace {
// What the chase camera keeps a clear line through: the world, the barriers, the buildings and
// the opponents' cars (not the player's own).
constexpr int kViewBlockers = (1 << VehicleLayers::DEFAULT) | (1 << VehicleLayers::SCRAPE) |
                              (1 << VehicleLayers::SCENERY) | (1 << VehicleLayers::ENEMY_CAR);
// How high above a point the roof test starts, units.
constexpr float kRoofSearch = 400;

// The roof above a point inside a building; false when the point is in the open.
bool roofAbove(const Vector3& point, float& roofHeight) {
  RaycastHit hit;
  if (!Physics::raycast(point + Vector3::up() * kRoofSearch, Vector3::down(), kRoofSearch, hit, 1 << VehicleLayers::SCENERY))
    return false;
  roofHeight = hit.point.y;
  return true;
}
}  // namespace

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
  Vector3 next = position + velocity;
  // A path laid through a building passes over its roof instead.
  float roof = 0;
  if (roofAbove(next, roof)) next.y = roof + FLY_CLEARANCE;
  transform().setPosition(next);
  Transform* look = game ? game->cameraPathTarget() : nullptr;
  if (look) transform().lookAt(*look);
}

float CameraController::clearAlong(const Vector3& from, const Vector3& direction, float length) const {
  RaycastHit hit;
  float blocked = length + CLEARANCE;
  if (Physics::raycast(from, direction, blocked, hit, kViewBlockers)) blocked = hit.distance;
  // The opponents as they stand now: their agents moved them after the physics last saw them.
  if (game)
    for (GameObject* car : game->raceCars()) {
      if (!car || car == &target->gameObject()) continue;
      if (const std::optional<CarBox> box = CarBox::of(*car))
        if (const std::optional<float> entry = box->rayEntry(from, direction, blocked)) blocked = *entry;
    }
  return blocked < length + CLEARANCE ? std::max(blocked - CLEARANCE, 0.0f) : length;
}

Vector3 CameraController::keepLineClear(const Vector3& from, Vector3 wanted) {
  Vector3 line = wanted - from;
  float length = line.magnitude();
  if (length < Mathf::Epsilon) return wanted;
  Vector3 direction = line / length;
  float clear = clearAlong(from, direction, length);
  // A car tucked in behind would pull the camera into the player's own car: look over it.
  const std::optional<CarBox> own = CarBox::of(target->gameObject());
  const std::optional<float> ownEnd = own ? own->rayEntry(wanted, -direction, length) : std::nullopt;
  if (ownEnd && clear < length - *ownEnd + CLEARANCE) {
    wanted += Vector3::up() * LIFT;
    line = wanted - from;
    length = line.magnitude();
    direction = line / length;
    clear = clearAlong(from, direction, length);
    // Still blocked that near (a wall right behind): no nearer than just outside the car.
    if (const std::optional<float> end = own->rayEntry(wanted, -direction, length))
      clear = std::max(clear, std::min(length, length - *end + CLEARANCE));
  }
  // In at once, out again gently.
  if (!pulledIn || clear < pulledDistance)
    pulledDistance = clear;
  else
    pulledDistance = std::min(clear, pulledDistance + EASE_OUT_SPEED * Time::deltaTime());
  pulledIn = pulledDistance < length;
  return from + direction * std::min(pulledDistance, length);
}

void CameraController::chase() {
  wantedRotationAngle = target->eulerAngles().y;
  currentRotationAngle = transform().eulerAngles().y;
  currentRotationAngle = Mathf::lerpAngle(currentRotationAngle, wantedRotationAngle, rotationDamping * Time::deltaTime());
  Vector3 behind = Quaternion::euler(0, currentRotationAngle, 0) * Vector3::forward() * distance;
  Vector3 position = target->position() - behind;
  position.y += HEIGHT;
  transform().setPosition(keepLineClear(target->position(), position));
  transform().lookAt(*target);
  // Paused (0) or in the finishing view (0.2): no shake.
  if (Time::timeScale() != 1.0f) return;
  const Rigidbody* body = target->gameObject().getComponent<Rigidbody>();
  if (!body) return;
  float targetSpeed = body->velocity().magnitude();
  if (targetSpeed > SHAKE_SPEED)
    transform().setPosition(transform().position() + Random::insideUnitSphere() * (SHAKE_PER_SPEED * targetSpeed));
}

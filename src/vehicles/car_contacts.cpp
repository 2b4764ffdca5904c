// CarData's reactions to contacts: items, checkpoints, crashes and scraping along barriers.
// They act for the player's car only, in any race state.
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_data.h"
#include "vehicles/light_blast_controller.h"
#include "vehicles/vehicle_layers.h"

namespace {
// Share of the velocity kept per physics step while scraping a barrier: 86 % a second, so a
// car sliding along a wall keeps most of its speed (0.985 halved it every second).
constexpr float SCRAPE_SLOW_DOWN = 0.997f;

bool isCrashLayer(int layer) { return layer != VehicleLayers::DEFAULT && layer != VehicleLayers::NO_CRASH; }
void show(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}
}  // namespace

void CarData::onTriggerEnter(Collider& other) {
  if (!isPlayerCar()) return;
  int layer = other.gameObject().layer();
  if (layer == VehicleLayers::ITEM) {
    carController->processItem(other);
  } else if (layer == VehicleLayers::CHECK_POINT) {
    carController->reachCheckPoint(other);
  } else {
    return;
  }
  if (lightBlast) lightBlast->activate();
}

void CarData::onCollisionEnter(const Collision& collision) {
  if (!isPlayerCar() || !collision.collider) return;
  if (isCrashLayer(collision.layer())) carController->collisionOther(collision);
}

void CarData::onCollisionStay(const Collision& collision) {
  if (!isPlayerCar() || !collision.collider || collision.layer() != VehicleLayers::SCRAPE) return;
  touchingBarrier = true;
  if (Rigidbody* body = rigidbody()) body->setVelocity(body->velocity() * SCRAPE_SLOW_DOWN);
  if (collision.contacts.empty()) return;
  Vector3 out;
  for (const ContactPoint& contact : collision.contacts) out += contact.normal;
  out.y = 0;
  if (out.sqrMagnitude() > Mathf::Epsilon) barrierNormal = out.normalized();
  Vector3 local = transform().inverseTransformPoint(collision.contacts.front().point);
  show(local.x > 0 ? sparkRight : sparkLeft, true);
}

void CarData::onCollisionExit(const Collision& collision) {
  if (!isPlayerCar() || !collision.collider || !isCrashLayer(collision.layer())) return;
  if (collision.layer() == VehicleLayers::SCRAPE) touchingBarrier = false;
  show(sparkLeft, false);
  show(sparkRight, false);
}

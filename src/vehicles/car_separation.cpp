#include "vehicles/car_separation.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_box.h"
#include "vehicles/car_data.h"
#include "vehicles/vehicle_layers.h"

namespace {
constexpr int kSolidMask = (1 << VehicleLayers::SCRAPE) | (1 << VehicleLayers::SCENERY);

// How far the box can move along a level unit direction before it meets a barrier or a
// building, up to limit: rays from its middle and near both ends, at half its height.
float roomAlong(const CarBox& box, const Vector3& direction, float limit) {
  float room = limit;
  for (float share : {-0.8f, 0.0f, 0.8f}) {
    const Vector3 from = box.centre + box.forward * (box.half.z * share);
    // From the ray's origin to the plane that bounds the box along the direction.
    const float inside = box.reach(direction) - Vector3::dot(from - box.centre, direction);
    RaycastHit hit;
    if (Physics::raycast(from, direction, inside + limit, hit, kSolidMask))
      room = std::min(room, std::max(0.0f, hit.distance - inside));
  }
  return room;
}
}  // namespace

bool CarSeparation::apply(CarData& player, const std::vector<GameObject*>& others) {
  GameObject& self = player.gameObject();
  std::optional<CarBox> own = CarBox::of(self);
  Rigidbody* body = player.rigidbody();
  if (!own || !body) return false;
  bool parted = false;
  for (GameObject* other : others) {
    if (!other || other == &self || !other->activeInHierarchy()) continue;
    const std::optional<CarBox> box = CarBox::of(*other);
    if (!box) continue;
    const CarOverlap overlap = overlapOf(*own, *box, true);
    if (overlap.depth <= SLOP) continue;
    // The player's car moves as far as the way is clear; the opponent takes the rest, since
    // pushing the car into a barrier would only have the physics throw it back out.
    const float need = overlap.depth - SLOP;
    const float mine = roomAlong(*own, overlap.axis, need);
    const Vector3 out = overlap.axis * mine;
    self.transform().setPosition(self.transform().position() + out);
    own->centre += out;
    if (mine < need) other->transform().setPosition(other->transform().position() - overlap.axis * (need - mine));
    Vector3 v = body->velocity();
    const float into = Vector3::dot(v, overlap.axis);
    if (into < 0) body->setVelocity(v - overlap.axis * into);
    parted = true;
  }
  return parted;
}

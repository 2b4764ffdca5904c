#include "vehicles/car_separation.h"

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/car_box.h"
#include "vehicles/car_data.h"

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
    const Vector3 out = overlap.axis * (overlap.depth - SLOP);
    self.transform().setPosition(self.transform().position() + out);
    own->centre += out;
    Vector3 v = body->velocity();
    const float into = Vector3::dot(v, overlap.axis);
    if (into < 0) body->setVelocity(v - overlap.axis * into);
    parted = true;
  }
  return parted;
}

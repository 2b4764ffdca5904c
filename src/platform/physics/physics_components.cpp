// The physics components: they keep their settings and register with their scene's world
// while enabled on an active object. The world does the rest before each step.
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/detail/bvh_cache.h"
#include "platform/physics/detail/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {
// Used by the onEnable methods, where a missing world may be created. Removal and change notices
// go through existingWorldOf instead and do nothing when it returns null.
PhysicsWorld& worldOf(Component& c) { return c.gameObject().scene().system<PhysicsWorld>(); }
// While a scene is torn down its systems may be gone already; never create one then.
PhysicsWorld* existingWorldOf(Component& c) { return c.gameObject().scene().findSystem<PhysicsWorld>(); }

// Entry x is a bit mask over the other layers, and setPairBit stores a pair in both entries. All
// zero means no pair is ignored.
std::array<std::uint32_t, Physics::kLayerCount> gIgnoredLayers{};
// Holds the inverse of the public setting: a set bit means the pair does not push, so zeroed masks
// give the default of pushing.
std::array<std::uint32_t, Physics::kLayerCount> gUnpushedLayers{};
}  // namespace

// [SECTION] Collision

GameObject& Collision::gameObject() const { return collider->gameObject(); }
Transform& Collision::transform() const { return collider->transform(); }
GameObject& Collision::rootObject() const { return collider->transform().root()->gameObject(); }
int Collision::layer() const { return collider->gameObject().layer(); }

// [SECTION] Collider

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  // Without a world record there is no built shape to refresh. The new values simply stay in the
  // component's fields.
  if (!record_) return;
  // Only flags are set here, so several setters called between two steps lead to one rebuild, not
  // one each.
  record_->shapeDirty = true;
  if (PhysicsWorld* w = existingWorldOf(*this)) w->structureChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // The record holds the world's own answer. Without one, the walk below starts at this object
  // itself and the nearest Rigidbody above wins.
  if (record_) return record_->attached;
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().getComponent<Rigidbody>()) return rb;
  return nullptr;
}

namespace {
// The collider's own share of its body, in world space.
bool colliderAabb(const PhysicsCollider* rec, btVector3& lo, btVector3& hi) {
  // Each link may still be missing before the world has built the body and shape. The callers then
  // fall back to the object's position.
  if (!rec || !rec->body || !rec->body->bt || !rec->shape) return false;
  const PhysicsBody& body = *rec->body;
  const btTransform& t = body.bt->getWorldTransform();
  // A compound child is placed by its own offset first and the body's transform second. Outside a
  // compound the shape sits directly in the body's frame.
  if (body.compound && rec->childIndex < body.compound->getNumChildShapes())
    rec->shape->getAabb(t * body.compound->getChildTransform(rec->childIndex), lo, hi);
  else
    rec->shape->getAabb(t, lo, hi);
  return true;
}
}  // namespace

Vector3 Collider::boundsMin() const {
  btVector3 lo, hi;
  // boundsMax has the same fallback, so an unbuilt collider reports a box of zero size at its
  // object's position.
  return colliderAabb(record_, lo, hi) ? fromBt(lo) : transform().position();
}

Vector3 Collider::boundsMax() const {
  btVector3 lo, hi;
  return colliderAabb(record_, lo, hi) ? fromBt(hi) : transform().position();
}

bool ConvexHullCollider::localBounds(Vector3& lo, Vector3& hi) const {
  // lo and hi are left untouched in this case.
  if (points_.empty()) return false;
  if (!boundsKnown_) {
    // Seeding from the first point, not from zero, keeps the origin out of the box: points at x =
    // 5 and x = 7 give 5..7, not 0..7.
    lo_ = hi_ = points_.front();
    for (const Vector3& p : points_) {
      lo_ = {std::min(lo_.x, p.x), std::min(lo_.y, p.y), std::min(lo_.z, p.z)};
      hi_ = {std::max(hi_.x, p.x), std::max(hi_.y, p.y), std::max(hi_.z, p.z)};
    }
    boundsKnown_ = true;
  }
  lo = lo_;
  hi = hi_;
  return true;
}

void Collider::onEnable() { worldOf(*this).addCollider(*this); }
void Collider::onDisable() {
  if (PhysicsWorld* w = existingWorldOf(*this)) w->removeCollider(*this);
}
void Collider::onDestroy() { onDisable(); }

// [SECTION] Rigidbody

Rigidbody::~Rigidbody() = default;

void Rigidbody::changed() {
  // With no body yet, the new value waits in its field. Otherwise the body is marked for a
  // rebuild, which mass, centre of mass and the kinematic switch go through.
  if (!body_) return;
  body_->dirty = true;
  if (PhysicsWorld* w = existingWorldOf(*this)) w->structureChanged();
}

void Rigidbody::setMass(float kg) {
  // The floor keeps the division by mass_ in addForce finite, and Bullet treats a mass of zero as
  // static. setMass(0) stores 0.001.
  mass_ = std::max(kg, 0.001f);
  changed();
}

Vector3 Rigidbody::velocity() const {
  // The simulated value wins once a Bullet body exists. velocity_ is just the last value set, and
  // goes stale as the body moves.
  return body_ && body_->bt ? fromBt(body_->bt->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vector3& v) {
  velocity_ = v;
  // A kinematic body keeps the value in the field without passing it to Bullet.
  if (body_ && body_->bt && !isKinematic_) body_->bt->setLinearVelocity(toBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
  return body_ && body_->bt ? fromBt(body_->bt->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (body_ && body_->bt && !isKinematic_) body_->bt->setAngularVelocity(toBt(w));
}

void Rigidbody::setCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  changed();
}

Vector3 Rigidbody::worldCenterOfMass() const { return transform().transformPoint(centerOfMass_); }

void Rigidbody::setConstraints(int flags) {
  constraints_ = flags & RigidbodyConstraints::FreezeAll;
  if (body_ && body_->bt && body_->inWorld && body_->world) {
    body_->world->pushRigidbodySettings(*body_);
    // Frozen axes also stop turning or moving at once.
    btRigidBody& bt = *body_->bt;
    // The factors multiply per axis: a linear factor of (1, 0, 1) turns a velocity of (3, 2, 1)
    // into (3, 0, 1). The settings are pushed before this because the factors are read back from
    // the Bullet body.
    bt.setLinearVelocity(bt.getLinearVelocity() * bt.getLinearFactor());
    bt.setAngularVelocity(bt.getAngularVelocity() * bt.getAngularFactor());
  }
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  changed();
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (body_ && body_->world) body_->world->pushRigidbodySettings(*body_);
}

void Rigidbody::setAngularDrag(float perSecond) {
  angularDrag_ = std::max(perSecond, 0.0f);
  if (body_ && body_->world) body_->world->pushRigidbodySettings(*body_);
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
  if (isKinematic_) return;
  // Force and Acceleration add up in pendingForce_ for the world to apply, while the other two
  // change the velocity at once. With a mass of 1000, an acceleration of 2 adds a force of 2000,
  // and an impulse of 500 adds 0.5 to the velocity.
  switch (mode) {
    case ForceMode::Force: pendingForce_ += force; break;
    case ForceMode::Acceleration: pendingForce_ += force * mass_; break;
    case ForceMode::Impulse: setVelocity(velocity() + force / mass_); break;
    case ForceMode::VelocityChange: setVelocity(velocity() + force); break;
  }
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic_) return;
  switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration:
      // Bullet offers the inverse inertia tensor, so it is inverted back to get torque from
      // angular acceleration. About an axis with inertia 10, an acceleration of 2 becomes a torque
      // of 20.
      if (mode == ForceMode::Acceleration && body_ && body_->bt) {
        // Angular acceleration: scale by the inertia about world axes.
        btVector3 t = body_->bt->getInvInertiaTensorWorld().inverse() * toBt(torque);
        pendingTorque_ += fromBt(t);
      } else {
        pendingTorque_ += torque;
      }
      break;
    case ForceMode::Impulse:
      if (body_ && body_->bt)
        body_->bt->applyTorqueImpulse(toBt(torque));
      break;
    case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + torque); break;
  }
}

void Rigidbody::movePosition(const Vector3& worldPosition) { transform().setPosition(worldPosition); }
void Rigidbody::onEnable() { worldOf(*this).addBody(*this); }
void Rigidbody::onDisable() {
  if (PhysicsWorld* w = existingWorldOf(*this)) w->removeBody(*this);
}
void Rigidbody::onDestroy() { onDisable(); }

// [SECTION] WheelCollider

WheelCollider::~WheelCollider() = default;

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

bool WheelCollider::getGroundHit(Vector3& point, Vector3& normal) const {
  if (!grounded_) return false;
  point = hit_.point;
  normal = hit_.normal;
  return true;
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform& t = transform();
  Quaternion car = t.rotation();
  // A registered wheel uses its current suspension length; otherwise it is drawn hanging at full
  // travel.
  float length = record_ ? suspensionLength_ : suspensionDistance_;
  // The drop follows the car's own up axis, so it tilts with the car. The length is not multiplied
  // by the object's scale, unlike center_.
  position = t.transformPoint(center_) - (car * Vector3::up()) * length;
  // The rightmost rotation acts first: spin about the axle, then steer, then the car's rotation.
  // With spin and steer swapped, the steering axis would roll round with the wheel.
  rotation = car * Quaternion::angleAxis(steerAngle_, Vector3::up()) * Quaternion::angleAxis(spinDegrees_, Vector3::right());
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  // A wheel can be registered and still have no body to push, in which case the parents are
  // searched.
  if (record_ && record_->body) return record_->body->rigidbody;
  return gameObject().getComponentInParent<Rigidbody>();
}

void WheelCollider::onEnable() { worldOf(*this).addWheel(*this); }
void WheelCollider::onDisable() {
  if (PhysicsWorld* w = existingWorldOf(*this)) w->removeWheel(*this);
}
void WheelCollider::onDestroy() { onDisable(); }

// [SECTION] Physics

namespace Physics {

bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit, int layerMask,
             bool hitTriggers) {
  // findSystem keeps a query from creating a world in a scene that has none.
  PhysicsWorld* world = Engine::instance().scene().findSystem<PhysicsWorld>();
  return world && world->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

namespace {
// Also keeps the shifts below within 0..31; shifting a 32-bit value by 32 or more is undefined.
bool validPair(int a, int b) { return a >= 0 && b >= 0 && a < kLayerCount && b < kLayerCount; }

// Writes both directions so that lookups may use either order: for layers 2 and 5, bit 5 of entry
// 2 and bit 2 of entry 5. An invalid pair is ignored.
void setPairBit(std::array<std::uint32_t, kLayerCount>& bits, int a, int b, bool on) {
  if (!validPair(a, b)) return;
  auto set = [&](int x, int y) {
    if (on)
      bits[static_cast<size_t>(x)] |= 1u << y;
    else
      bits[static_cast<size_t>(x)] &= ~(1u << y);
  };
  set(a, b);
  set(b, a);
}

// One lookup is enough because the masks are symmetric. An invalid pair reads as false, so it
// counts as not ignored and as pushing.
bool pairBit(const std::array<std::uint32_t, kLayerCount>& bits, int a, int b) {
  return validPair(a, b) && ((bits[static_cast<size_t>(a)] >> b) & 1u);
}
}  // namespace

void ignoreLayerCollision(int a, int b, bool ignore) { setPairBit(gIgnoredLayers, a, b, ignore); }
bool getIgnoreLayerCollision(int a, int b) { return pairBit(gIgnoredLayers, a, b); }

void setLayerContactResponse(int a, int b, bool respond) { setPairBit(gUnpushedLayers, a, b, !respond); }
bool getLayerContactResponse(int a, int b) { return !pairBit(gUnpushedLayers, a, b); }

void resetLayerCollisions() {
  gIgnoredLayers.fill(0);
  gUnpushedLayers.fill(0);
}

void setCacheDirectory(std::string folder) { BvhCache::setFolder(std::move(folder)); }

}  // namespace Physics

namespace {
// The masks are process-wide and outlive a scene, so this hook gives the engine a way to return
// them to their defaults.
const EngineReset resetLayers{[] { Physics::resetLayerCollisions(); }};
}  // namespace

/*
 * Runs a scene's physics on a Bullet world: it keeps records for the components, advances the
 * simulation in equal sub-steps and answers raycasts. Adding a component creates a record and
 * marks the structure dirty; shapes and Bullet bodies follow at the next sync, which fixedUpdate,
 * refresh and raycast perform. During a step, object poses go into Bullet first, forces and wheels
 * act in each sub-step, and results return to the Transforms before contacts are delivered, so
 * callbacks see the new poses. The impl's maps own the records, while components hold raw pointers
 * that are cleared on removal.
 */
#include "platform/physics/physics_world.h"


#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world_impl.h"
#include "platform/physics/detail/precise_ray.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

// Applies the layer matrix and the pairs that never report, every step, so a layer changed
// at run time takes effect at once.
class LayerDispatcher : public btCollisionDispatcher {
 public:
  // Built inside PhysicsWorldImpl's constructor, so the reference may be stored here but the world
  // must not be used yet.
  LayerDispatcher(btCollisionConfiguration* configuration, const PhysicsWorldImpl& world)
      : btCollisionDispatcher(configuration), world_(world) {}
  // Bullet's own filter runs first and can only be narrowed here. Objects without a PhysicsBody
  // keep Bullet's answer.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const PhysicsBody* pa = bodyOf(a);
    const PhysicsBody* pb = bodyOf(b);
    if (!pa || !pb) return true;
    if (pa->isTrigger && pb->isTrigger) return false;
    // A trigger riding on a body does not report that body.
    auto attachedTo = [](const PhysicsBody& trigger, const PhysicsBody& other) {
      // A trigger's body holds just that one collider, so the first entry tells which Rigidbody it
      // rides on.
      return trigger.isTrigger && other.rigidbody && !trigger.colliders.empty() &&
             trigger.colliders[0]->attached == other.rigidbody;
    };
    if (attachedTo(*pa, *pb) || attachedTo(*pb, *pa)) return false;
    return world_.layersCollide(*pa, *pb);
  }
  // Contacts between layers that do not push are reported but left out of the solver.
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    // Bullet's check already refuses bodies flagged without contact response, so triggers do not
    // push whatever the layer table says.
    if (!btCollisionDispatcher::needsResponse(a, b)) return false;
    const PhysicsBody* pa = bodyOf(a);
    const PhysicsBody* pb = bodyOf(b);
    return !pa || !pb || world_.layersPush(*pa, *pb);
  }

 private:
  const PhysicsWorldImpl& world_;
};

// Adds no tolerance of its own, which is why writeBackDynamic stores the pose as the Transform
// returns it.
bool samePose(const Vector3& p, const Quaternion& q, const Vector3& p2, const Quaternion& q2) {
  return p == p2 && q == q2;
}

}  // namespace

bool PhysicsBody::isDynamic() const { return rigidbody && !rigidbody->isKinematic(); }

PhysicsWorldImpl::PhysicsWorldImpl(Scene& s) : scene(s) {
  configuration = std::make_unique<btDefaultCollisionConfiguration>();
  // The world takes raw pointers to the other four objects, so they are created before it and must
  // outlive it.
  dispatcher = std::make_unique<LayerDispatcher>(configuration.get(), *this);
  broadphase = std::make_unique<btDbvtBroadphase>();
  solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                    configuration.get());
  world->setGravity(btVector3(0, -9.81f, 0));
  // Only moving objects need their bounds refreshed; the road mesh never moves.
  world->setForceUpdateAllAabbs(false);
  // Has Bullet handle overlapping pairs in sorted order, so results do not hang on the order in
  // which the pairs were found.
  world->getDispatchInfo().m_deterministicOverlappingPairs = true;
  useFaceNormalsOnMeshes();
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
  // Bodies leave the Bullet world before it goes; components lose their records.
  for (auto& [id, c] : colliders) {
    if (c->ownBody) removeFromWorld(*c->ownBody);
    // Components can outlive the world; a null record turns a later removeCollider into a no-op.
    c->component->record_ = nullptr;
  }
  for (auto& [id, b] : rigidBodies) {
    removeFromWorld(*b);
    if (b->rigidbody) b->rigidbody->body_ = nullptr;
  }
  for (auto& [id, w] : wheels) w->component->record_ = nullptr;
}

// The layer is that of the body's owner. For a Rigidbody that is the Rigidbody's object, whatever
// layers its child colliders have; raycasts look at the colliders' layers instead.
bool PhysicsWorldImpl::layersCollide(const PhysicsBody& a, const PhysicsBody& b) const {
  if (!a.owner || !b.owner) return true;
  return !Physics::getIgnoreLayerCollision(a.owner->layer(), b.owner->layer());
}

bool PhysicsWorldImpl::layersPush(const PhysicsBody& a, const PhysicsBody& b) const {
  if (!a.owner || !b.owner) return true;
  return Physics::getLayerContactResponse(a.owner->layer(), b.owner->layer());
}

bool PhysicsWorldImpl::isLive(const Collider* c) const { return c && c->record_; }

// Maps a Bullet shape index back to a collider. With a single collider the index is ignored,
// because on a lone mesh it can be a triangle's number. An index out of range falls back to the
// first collider.
Collider* PhysicsWorldImpl::colliderAt(const PhysicsBody& body, int childIndex) const {
  if (body.colliders.empty()) return nullptr;
  if (body.colliders.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(body.colliders.size()))
    return body.colliders[0]->component;
  return body.colliders[static_cast<size_t>(childIndex)]->component;
}

// The body's origin is the centre of mass: an unrotated object at (5, 2, 0) with offset (0, -1, 0)
// gives (5, 1, 0). The offset already carries the scale, so only rotation is applied.
btTransform PhysicsWorldImpl::objectBodyTransform(const PhysicsBody& body) const {
  const Transform& t = body.owner->transform();
  Quaternion rot = t.rotation();
  Vector3 origin = t.position() + rot * fromBt(body.comOffset);
  return btTransform(toBt(rot), toBt(origin));
}

namespace {
// Visits Rigidbody bodies, then the colliders' own bodies. The callback must not add or remove
// records, as the maps are being walked.
template <class F>
void forEachBody(PhysicsWorldImpl& w, F&& f) {
  for (auto& [id, b] : w.rigidBodies)
    if (b->bt && b->inWorld) f(*b);
  for (auto& [id, c] : w.colliders)
    if (c->ownBody && c->ownBody->bt && c->ownBody->inWorld) f(*c->ownBody);
}
}  // namespace

// Carries poses set by game code into Bullet. Unchanged objects are skipped, dynamic bodies jump,
// and other bodies get a start and an end pose that interpolateKinematic moves between.
void PhysicsWorldImpl::followObjects() {
  forEachBody(*this, [&](PhysicsBody& b) {
    // Kept from before the sub-steps, because the solver changes it on impact; deliverContacts
    // uses it for the relative velocity of a new collision.
    b.velocityBeforeStep = b.bt->getLinearVelocity();
    const Transform& t = b.owner->transform();
    Vector3 pos = t.position();
    Quaternion rot = t.rotation();
    b.interpolate = false;
    if (b.posed && samePose(pos, rot, b.lastPosition, b.lastRotation)) return;
    btTransform target = objectBodyTransform(b);
    if (b.isDynamic() || !b.posed) {
      // A dynamic body whose object was moved by game code jumps there, keeping its velocity.
      b.bt->setWorldTransform(target);
      b.bt->setInterpolationWorldTransform(target);
      world->updateSingleAabb(b.bt.get());
    } else {
      if (!b.rigidbody && !b.moved) {
        // A static collider that moves is kinematic from now on, so it pushes what it meets.
        b.moved = true;
        b.bt->setCollisionFlags(b.bt->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.bt->setActivationState(DISABLE_DEACTIVATION);
      }
      // Starts from where the Bullet body is now, so the sub-steps carry it to the target and
      // Bullet sees a velocity to push with.
      b.stepFrom = b.bt->getWorldTransform();
      b.stepTo = target;
      b.interpolate = true;
    }
    b.posed = true;
    b.lastPosition = pos;
    b.lastRotation = rot;
  });
}

// Places moved non-dynamic bodies part of the way: going from x = 0 to x = 4, fraction 0.5 gives x
// = 2.
void PhysicsWorldImpl::interpolateKinematic(float fraction) {
  forEachBody(*this, [&](PhysicsBody& b) {
    if (!b.interpolate) return;
    btTransform t;
    t.setOrigin(b.stepFrom.getOrigin().lerp(b.stepTo.getOrigin(), fraction));
    t.setRotation(b.stepFrom.getRotation().slerp(b.stepTo.getRotation(), fraction));
    b.bt->setWorldTransform(t);
  });
}

// Bullet clears forces at the end of stepSimulation, so the same pending force is applied again
// before each sub-step. It stays pending until writeBackDynamic resets it.
void PhysicsWorldImpl::applyPendingForces() {
  for (auto& [id, b] : rigidBodies) {
    if (!b->bt || !b->inWorld || !b->isDynamic()) continue;
    b->bt->applyCentralForce(toBt(b->rigidbody->pendingForce_));
    b->bt->applyTorque(toBt(b->rigidbody->pendingTorque_));
  }
}

// Copies results back to the components. Pending forces are reset before the checks, so they do
// not pile up on kinematic bodies. Velocities are copied for kinematic bodies too, but poses only
// for dynamic ones.
void PhysicsWorldImpl::writeBackDynamic() {
  for (auto& [id, b] : rigidBodies) {
    Rigidbody& rb = *b->rigidbody;
    rb.pendingForce_ = Vector3::zero();
    rb.pendingTorque_ = Vector3::zero();
    if (!b->bt || !b->inWorld) continue;
    rb.velocity_ = fromBt(b->bt->getLinearVelocity());
    rb.angularVelocity_ = fromBt(b->bt->getAngularVelocity());
    if (!b->isDynamic()) continue;
    const btTransform& t = b->bt->getWorldTransform();
    Quaternion rot = fromBt(t.getRotation()).normalized();
    // Undoes objectBodyTransform: body origin (5, 1, 0) with offset (0, -1, 0) gives the object
    // (5, 2, 0).
    Vector3 pos = fromBt(t.getOrigin()) - rot * fromBt(b->comOffset);
    Transform& tr = b->owner->transform();
    tr.setPosition(pos);
    tr.setRotation(rot);
    // Read back: a parent's matrices round the values, and the next step compares exactly.
    b->lastPosition = tr.position();
    b->lastRotation = tr.rotation();
    b->posed = true;
  }
}

// ---------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<PhysicsWorldImpl>(scene)) {
  impl_->owner = this;
}

PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return fromBt(impl_->world->getGravity()); }

// Bodies ignore the world's gravity, so each Rigidbody is given the new value here. One without a
// Bullet body yet picks it up in rebuildBody.
void PhysicsWorld::setGravity(const Vector3& g) {
  impl_->world->setGravity(toBt(g));
  for (auto& [id, b] : impl_->rigidBodies) impl_->pushRigidbodySettings(*b);
}

void PhysicsWorld::refresh() { impl_->syncStructure(); }

void PhysicsWorld::structureChanged() { impl_->structureDirty = true; }

void PhysicsWorld::fixedUpdate(float dtSeconds) {
  if (dtSeconds <= 0) return;
  PhysicsWorldImpl& w = *impl_;
  w.syncStructure();
  w.followObjects();
  w.prepareWheels();
  // Cleared once per step and not per sub-step, so a touch in one sub-step counts for the whole
  // step even if the bodies part again.
  w.currentPairs.clear();
  float h = dtSeconds / kSubSteps;
  for (int i = 0; i < kSubSteps; ++i) {
    // Counting from i + 1 makes the last sub-step end exactly on the target pose.
    w.interpolateKinematic(static_cast<float>(i + 1) / kSubSteps);
    w.applyPendingForces();
    w.updateWheels(h);
    // With 0 as maximum sub-steps, Bullet takes a single step of h and carries no time over to the
    // next call.
    w.world->stepSimulation(h, 0, h);
    w.gatherContacts();
  }
  w.writeBackDynamic();
  w.deliverContacts();
}

void PhysicsWorld::objectDestroyed(GameObject& /*object*/) {
  // Components of a destroyed object have already been through componentDestroyed.
}

void PhysicsWorld::componentDestroyed(Component& component) {
  if (auto* c = dynamic_cast<Collider*>(&component))
    removeCollider(*c);
  else if (auto* rb = dynamic_cast<Rigidbody*>(&component))
    removeBody(*rb);
  else if (auto* wc = dynamic_cast<WheelCollider*>(&component))
    removeWheel(*wc);
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.record_) return;
  auto rec = std::make_unique<PhysicsCollider>();
  rec->component = &c;
  // One counter serves colliders, bodies and wheels, so a higher id was handed out later.
  // rebuildBody sorts child shapes by it.
  rec->id = impl_->nextId++;
  c.record_ = rec.get();
  impl_->colliders.emplace(rec->id, std::move(rec));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeCollider(Collider& c) {
  PhysicsCollider* rec = c.record_;
  if (!rec) return;
  PhysicsWorldImpl& w = *impl_;
  // Pairs forget this collider; a pair left with no contact goes silently.
  for (auto* pairs : {&w.previousPairs, &w.currentPairs}) {
    for (auto it = pairs->begin(); it != pairs->end();) {
      auto& pts = it->second.points;
      std::erase_if(pts, [&](const ContactPoint& p) { return p.thisCollider == &c || p.otherCollider == &c; });
      it = pts.empty() ? pairs->erase(it) : std::next(it);
    }
  }
  // Must come before the record is erased, since the body's collider list holds a raw pointer to
  // it.
  w.detach(*rec);
  c.record_ = nullptr;
  w.colliders.erase(rec->id);
  // The body it left may still point at the freed shape, so the next sync has to rebuild that body
  // before the world is stepped or queried.
  w.structureDirty = true;
}

void PhysicsWorld::addBody(Rigidbody& rb) {
  if (rb.body_) return;
  auto body = std::make_unique<PhysicsBody>();
  body->id = impl_->nextId++;
  body->rigidbody = &rb;
  body->world = impl_.get();
  body->owner = &rb.gameObject();
  rb.body_ = body.get();
  impl_->liveBodies.insert(body->id);
  impl_->rigidBodies.emplace(body->id, std::move(body));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeBody(Rigidbody& rb) {
  PhysicsBody* body = rb.body_;
  if (!body) return;
  PhysicsWorldImpl& w = *impl_;
  if (body->bt) {
    // Saved so that a later addBody starts with the same motion; rebuildBody reads these when it
    // creates the Bullet body.
    rb.velocity_ = fromBt(body->bt->getLinearVelocity());
    rb.angularVelocity_ = fromBt(body->bt->getAngularVelocity());
  }
  // A copy, because detach erases from body->colliders during the loop.
  std::vector<PhysicsCollider*> members = body->colliders;
  for (PhysicsCollider* c : members) w.detach(*c);
  // Triggers below the Rigidbody have their own bodies and are not among the members, yet they
  // still point at it.
  for (auto& [id, c] : w.colliders)
    if (c->attached == &rb) c->attached = nullptr;
  for (auto& [id, wheel] : w.wheels)
    if (wheel->body == body) wheel->body = nullptr;
  w.removeFromWorld(*body);
  w.forgetBody(*body);
  rb.body_ = nullptr;
  w.liveBodies.erase(body->id);
  w.rigidBodies.erase(body->id);
  w.structureDirty = true;
}

void PhysicsWorld::addWheel(WheelCollider& wc) {
  if (wc.record_) return;
  auto rec = std::make_unique<PhysicsWheel>();
  rec->component = &wc;
  rec->id = impl_->nextId++;
  wc.record_ = rec.get();
  impl_->wheels.emplace(rec->id, std::move(rec));
  impl_->structureDirty = true;
}

void PhysicsWorld::removeWheel(WheelCollider& wc) {
  if (!wc.record_) return;
  impl_->wheels.erase(wc.record_->id);
  wc.record_ = nullptr;
  // Without this the component would go on reporting the ground contact of its last step.
  wc.grounded_ = false;
}

namespace {
struct QueryRay : PreciseRay {
  QueryRay(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& w, int mask, bool triggers)
      : PreciseRay(from, to, w), layerMask(mask), hitTriggers(triggers) {}
  // A body without colliders is refused as well, so a Rigidbody with an empty shape is not hit.
  bool acceptsBody(const PhysicsBody& body, const btCollisionObject&) const override {
    if (!hitTriggers && body.isTrigger) return false;
    // A body with no collider on the mask's layers is skipped before Bullet walks its
    // triangles: the road, ground, barrier and scenery meshes each span the whole map.
    for (const PhysicsCollider* c : body.colliders)
      if (onMask(*c->component)) return true;
    return false;
  }
  // Layers are the colliders' own, so one child of a car can be skipped.
  bool acceptsChild(const PhysicsBody& body, int child) const override {
    Collider* c = world.colliderAt(body, child);
    return c && onMask(*c);
  }
  bool onMask(const Collider& c) const {
    // Bit n stands for layer n: mask 5 accepts layers 0 and 2, and -1 accepts layers 0 to 31. A
    // layer outside that range must not reach the shift.
    return (static_cast<unsigned>(layerMask) >> c.gameObject().layer()) & 1u;
  }
  int layerMask;
  bool hitTriggers;
};

}  // namespace

// Finds the closest collider along the ray; hit is written only when the result is true. It syncs
// the structure and poses first, so a call between steps also moves Bullet bodies.
bool PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           int layerMask, bool hitTriggers) {
  Vector3 dir = direction.normalized();
  // A normalized direction has squared length 1, so 0.5 tells it clearly from a zero vector.
  // Writing the test as !(maxDistance > 0) turns away NaN too.
  if (dir.sqrMagnitude() < 0.5f || !(maxDistance > 0)) return false;
  impl_->syncStructure();
  // Objects moved since the last step are found where they are now.
  impl_->followObjects();
  impl_->interpolateKinematic(1.0f);
  forEachBody(*impl_, [&](PhysicsBody& b) {
    // The ray test picks candidates by their bounds, and followObjects refreshes those just for
    // bodies that jump.
    if (b.interpolate) impl_->world->updateSingleAabb(b.bt.get());
  });
  // Caps an infinite distance, which would give the ray no usable end point.
  float distance = std::min(maxDistance, 1e6f);
  btVector3 from = toBt(origin), to = toBt(origin + dir * distance);
  QueryRay ray(from, to, *impl_, layerMask, hitTriggers);
  impl_->world->rayTest(from, to, ray);
  const PhysicsBody* body = ray.hasHit() ? bodyOf(ray.m_collisionObject) : nullptr;
  Collider* collider = body ? impl_->colliderAt(*body, ray.childIndex) : nullptr;
  if (!collider) return false;
  hit.point = fromBt(ray.m_hitPointWorld);
  hit.normal = fromBt(ray.m_hitNormalWorld.normalized());
  // The fraction is of the capped length: 0.25 on a ray of 200 gives 50.
  hit.distance = ray.m_closestHitFraction * distance;
  hit.collider = collider;
  hit.rigidbody = collider->attachedRigidbody();
  return true;
}

// Keeping the Bullet bodies in step with the components: which collider belongs to which
// body, shapes, compounds and mass properties. Runs before every step when something changed.
#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/bvh_cache.h"
#include "platform/physics/detail/physics_world_impl.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

// Floor for box half extents and sphere radii, so a zero size or scale still gives Bullet a shape
// with some volume.
constexpr float kMinExtent = 0.001f;
// Hulls with more points than this are simplified; collision cost grows with the point count.
constexpr int kMaxHullPoints = 64;

// Drops the sign of the scale, so a mirrored object with scale (-2, 1, 1) is measured as (2, 1,
// 1).
Vector3 absScale(const Transform& t) {
  Vector3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}


// Bakes the scale into the points instead of setting a local scaling on the shape. Passing false
// to addPoint puts off the bounds, so recalcLocalAabb has to follow the loop.
std::unique_ptr<btCollisionShape> hullFrom(const std::vector<Vector3>& points, const Vector3& scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vector3& p : points) hull->addPoint(toBt(Vector3::scale(p, scale)), false);
  hull->recalcLocalAabb();
  hull->setMargin(0.02f);
  // A hull of 64 points is returned as it is; one of 65 goes through btShapeHull. The simplified
  // vertices belong to the simplifier, so they are copied into a new hull before it goes out of
  // scope.
  if (hull->getNumPoints() <= kMaxHullPoints) return hull;
  btShapeHull simplifier(hull.get());
  simplifier.buildHull(hull->getMargin());
  auto simple = std::make_unique<btConvexHullShape>();
  for (int i = 0; i < simplifier.numVertices(); ++i) simple->addPoint(simplifier.getVertexPointer()[i], false);
  simple->recalcLocalAabb();
  simple->setMargin(0.02f);
  return simple;
}

}  // namespace

PhysicsBody* PhysicsWorldImpl::findBodyOf(const Rigidbody* rb) { return rb ? rb->body_ : nullptr; }

// The search starts at the object itself and climbs through its parents. A Rigidbody without a
// record, such as one already taken out by removeBody, is passed over, so a collider may end up on
// a body higher up.
Rigidbody* PhysicsWorldImpl::nearestBody(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent())
    for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
      if (rb->body_) return rb;
  return nullptr;
}

// Rebuilds the collider's shape from its component. The old shape goes first, then the mesh
// interface it reads, then the arrays that interface points into. An early return leaves the shape
// null, which syncStructure takes as "belongs to no body". The caller must have set attached
// beforehand, since a mesh chooses between hull and triangles by it.
void PhysicsWorldImpl::buildShape(PhysicsCollider& c) {
  c.shapeDirty = false;
  c.shape.reset();
  c.mesh.reset();
  c.meshVertices.clear();
  c.meshIndices.clear();
  c.isConcave = false;
  Collider& comp = *c.component;
  const std::string& name = comp.gameObject().name();
  Vector3 scale = absScale(comp.transform());

  if (auto* box = dynamic_cast<BoxCollider*>(&comp)) {
    // btBoxShape takes half extents: size (2, 0, 4) at scale 1 becomes (1, 0, 2), then (1, 0.001,
    // 2) after the floor.
    Vector3 s = Vector3::scale(box->size(), scale) * 0.5f;
    s = {std::max(std::fabs(s.x), kMinExtent), std::max(std::fabs(s.y), kMinExtent), std::max(std::fabs(s.z), kMinExtent)};
    c.shape = std::make_unique<btBoxShape>(toBt(s));
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&comp)) {
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 3, 2) gives 1.5.
    float r = std::fabs(sphere->radius()) * std::max({scale.x, scale.y, scale.z});
    c.shape = std::make_unique<btSphereShape>(std::max(r, kMinExtent));
  } else if (auto* hull = dynamic_cast<ConvexHullCollider*>(&comp)) {
    if (hull->points().empty()) {
      Debug::log("ConvexHullCollider on " + name + " has no points; it collides with nothing");
      return;
    }
    c.shape = hullFrom(hull->points(), scale);
  } else if (auto* mesh = dynamic_cast<MeshCollider*>(&comp)) {
    const auto& verts = mesh->vertices();
    const auto& idx = mesh->indices();
    // A trigger mesh below a Rigidbody may keep its triangles, because syncStructure gives
    // triggers a body of their own instead of adding them to the moving one.
    bool onMovingBody = c.attached && !comp.isTrigger();
    if (mesh->convex() || onMovingBody) {
      if (onMovingBody && !mesh->convex())
        Debug::log("MeshCollider on " + name + " belongs to a Rigidbody; using its convex hull");
      if (verts.empty()) {
        Debug::log("MeshCollider on " + name + " has no vertices; it collides with nothing");
        return;
      }
      c.shape = hullFrom(verts, scale);
    } else {
      size_t skipped = 0;
      // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
      for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        // Bullet reads vertices by index without a range check, so a bad triangle has to be
        // dropped here.
        if (idx[i] >= verts.size() || idx[i + 1] >= verts.size() || idx[i + 2] >= verts.size()) {
          skipped++;
          continue;
        }
        for (int k = 0; k < 3; ++k) c.meshIndices.push_back(static_cast<int>(idx[i + k]));
      }
      if (skipped) Debug::log("MeshCollider on " + name + ": " + std::to_string(skipped) + " triangles with indices out of range skipped");
      if (c.meshIndices.empty()) {
        Debug::log("MeshCollider on " + name + " has no triangles; it collides with nothing");
        return;
      }
      c.meshVertices.reserve(verts.size() * 3);
      for (const Vector3& v : verts) {
        Vector3 s = Vector3::scale(v, scale);
        c.meshVertices.insert(c.meshVertices.end(), {s.x, s.y, s.z});
      }
      // Bullet stores these pointers and copies nothing, so meshIndices and meshVertices must be
      // complete by now and must not grow or shrink while the mesh is in use.
      c.mesh = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(c.meshIndices.size() / 3), c.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
          static_cast<int>(verts.size()), c.meshVertices.data(), 3 * static_cast<int>(sizeof(float)));
      // The last argument tells Bullet not to build a tree; the one from the cache is attached
      // below. Bullet does not own a tree set this way, so meshTree has to keep it for as long as
      // the shape uses it.
      auto shape = std::make_unique<btBvhTriangleMeshShape>(c.mesh.get(), true, false);
      c.meshTree = BvhCache::get(*c.mesh, c.meshVertices, c.meshIndices, shape->getLocalAabbMin(), shape->getLocalAabbMax());
      shape->setOptimizedBvh(c.meshTree.get());
      c.shape = std::move(shape);
      c.isConcave = true;
    }
  }
}

void PhysicsWorldImpl::addToWorld(PhysicsBody& body) {
  if (body.inWorld || !body.bt) return;
  world->addRigidBody(body.bt.get());
  body.inWorld = true;
}

void PhysicsWorldImpl::removeFromWorld(PhysicsBody& body) {
  if (!body.inWorld || !body.bt) return;
  world->removeRigidBody(body.bt.get());
  body.inWorld = false;
}

// Contact pairs hold raw body pointers, so they must go before the body is freed. Pairs dropped
// here produce no exit event.
void PhysicsWorldImpl::forgetBody(PhysicsBody& body) {
  for (auto* pairs : {&previousPairs, &currentPairs})
    std::erase_if(*pairs, [&](const auto& kv) { return kv.second.a == &body || kv.second.b == &body; });
}

// Takes the collider off its body and marks that body for a rebuild. If it was the collider's own
// body, the body is destroyed as well: out of the Bullet world, out of the pairs, and out of
// liveBodies, which makes deliverContacts stop at events already queued for its id.
void PhysicsWorldImpl::detach(PhysicsCollider& c) {
  PhysicsBody* body = c.body;
  c.body = nullptr;
  if (!body) return;
  std::erase(body->colliders, &c);
  body->dirty = true;
  if (body == c.ownBody.get()) {
    removeFromWorld(*body);
    forgetBody(*body);
    liveBodies.erase(body->id);
    c.ownBody.reset();
  }
}

void PhysicsWorldImpl::pushRigidbodySettings(PhysicsBody& body) {
  if (!body.bt || !body.rigidbody) return;
  Rigidbody& rb = *body.rigidbody;
  btRigidBody& bt = *body.bt;
  // Bullet multiplies velocity by (1 - damping)^t, so this damping leaves e^(-drag * t). Drag 1
  // gives about 0.632, and about 37% of the speed remains after one second. Negative drag counts
  // as 0.
  bt.setDamping(1.0f - std::exp(-std::max(rb.drag(), 0.0f)), 1.0f - std::exp(-std::max(rb.angularDrag(), 0.0f)));
  int k = rb.constraints();
  // A factor of 0 makes forces and impulses along that world axis have no effect.
  bt.setLinearFactor(btVector3(k & RigidbodyConstraints::FreezePositionX ? 0 : 1, k & RigidbodyConstraints::FreezePositionY ? 0 : 1, k & RigidbodyConstraints::FreezePositionZ ? 0 : 1));
  bt.setAngularFactor(btVector3(k & RigidbodyConstraints::FreezeRotationX ? 0 : 1, k & RigidbodyConstraints::FreezeRotationY ? 0 : 1, k & RigidbodyConstraints::FreezeRotationZ ? 0 : 1));
  // Without this flag, adding the body to the world or changing the world's gravity would
  // overwrite the gravity set below.
  int flags = bt.getFlags() | BT_DISABLE_WORLD_GRAVITY;
  bt.setFlags(flags);
  bt.setGravity(rb.useGravity() && !rb.isKinematic() ? world->getGravity() : btVector3(0, 0, 0));
}

// Brings one body in line with its colliders and Rigidbody. It leaves the Bullet world first and
// returns at the end, because Bullet picks the collision group from the static and kinematic flags
// when a body is added. An existing btRigidBody is reused, so a dynamic body keeps its velocity.
void PhysicsWorldImpl::rebuildBody(PhysicsBody& body) {
  body.dirty = false;
  removeFromWorld(body);
  std::sort(body.colliders.begin(), body.colliders.end(),
            [](const PhysicsCollider* a, const PhysicsCollider* b) { return a->id < b->id; });
  if (body.colliders.empty() && !body.rigidbody) return;

  Rigidbody* rb = body.rigidbody;
  body.isTrigger = !rb && !body.colliders.empty() && body.colliders[0]->component->isTrigger();
  // Must be set before objectBodyTransform, which reads it to put the body's origin at the centre
  // of mass.
  body.comOffset = rb ? toBt(Vector3::scale(rb->centerOfMass(), body.owner->transform().lossyScale())) : btVector3(0, 0, 0);
  btTransform bodyT = objectBodyTransform(body);

  // A lone triangle mesh is used as it is: compounds of meshes lose the triangle's identity.
  btCollisionShape* shape = nullptr;
  body.compound.reset();
  if (!rb && body.colliders.size() == 1 && body.colliders[0]->isConcave) {
    shape = body.colliders[0]->shape.get();
    body.colliders[0]->childIndex = 0;
  } else if (!body.colliders.empty()) {
    body.compound = std::make_unique<btCompoundShape>(body.colliders.size() > 8);
    btTransform inv = bodyT.inverse();
    int index = 0;
    for (PhysicsCollider* c : body.colliders) {
      const Transform& ct = c->component->transform();
      Vector3 center;
      if (auto* box = dynamic_cast<BoxCollider*>(c->component)) center = box->center();
      if (auto* sphere = dynamic_cast<SphereCollider*>(c->component)) center = sphere->center();
      center = Vector3::scale(center, ct.lossyScale());
      Quaternion crot = ct.rotation();
      btTransform world(toBt(crot), toBt(ct.position() + crot * center));
      // Here "world" is the collider's pose, not the Bullet world. With an unrotated body at x =
      // 10 and a collider at x = 12, the child sits at x = 2. childIndex has to match the place in
      // body.colliders, since colliderAt looks it up there.
      body.compound->addChildShape(inv * world, c->shape.get());
      c->childIndex = index++;
    }
    shape = body.compound.get();
  }
  if (!shape) {
    if (!body.empty) body.empty = std::make_unique<btEmptyShape>();
    shape = body.empty.get();
  }

  bool dynamic = body.isDynamic();
  float mass = dynamic ? std::max(rb->mass(), 0.001f) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (dynamic) {
    if (body.compound && body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(mass, inertia);
    // An empty or flat body still needs to turn like something solid.
    btScalar floor = mass * 0.01f;
    // Bullet treats an inertia of 0 as an axis that cannot turn. At mass 1000 each axis gets at
    // least 10.
    inertia.setX(std::max(inertia.x(), floor));
    inertia.setY(std::max(inertia.y(), floor));
    inertia.setZ(std::max(inertia.z(), floor));
  }

  if (!body.bt) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = bodyT;
    info.m_friction = 0.5f;
    info.m_restitution = 0.0f;
    body.bt = std::make_unique<btRigidBody>(info);
    body.bt->setUserPointer(&body);
    if (rb) {
      body.bt->setLinearVelocity(toBt(rb->velocity_));
      body.bt->setAngularVelocity(toBt(rb->angularVelocity_));
    }
  } else {
    body.bt->setCollisionShape(shape);
    body.bt->setWorldTransform(bodyT);
    // Bullet works out a kinematic body's velocity from the difference between these two
    // transforms, so both are set to keep a rebuild from looking like motion.
    body.bt->setInterpolationWorldTransform(bodyT);
  }
  btRigidBody& bt = *body.bt;
  bool kinematic = !dynamic && (rb || body.moved);
  bt.setMassProps(mass, inertia);  // mass 0 marks the body static
  // Read after setMassProps, which sets or clears the static flag in this same word.
  int flags = bt.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (body.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A lone triangle mesh (the road, the barriers) pushes along its faces, never off an edge.
  if (!rb && body.colliders.size() == 1 && body.colliders[0]->isConcave) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  bt.setCollisionFlags(flags);
  bt.updateInertiaTensor();
  // Nothing sleeps: cars must answer at once, and contacts are reported every step.
  if (dynamic || kinematic) bt.setActivationState(DISABLE_DEACTIVATION);
  // A body that has just turned kinematic would otherwise keep the speed it had while dynamic.
  if (!dynamic) {
    bt.setLinearVelocity(btVector3(0, 0, 0));
    bt.setAngularVelocity(btVector3(0, 0, 0));
  }
  pushRigidbodySettings(body);
  body.posed = true;
  body.lastPosition = body.owner->transform().position();
  body.lastRotation = body.owner->transform().rotation();
  addToWorld(body);
  world->updateSingleAabb(body.bt.get());
}

// Assigns colliders to bodies first, since that marks bodies dirty, then rebuilds the dirty ones,
// then links the wheels. Costs one test when nothing changed.
void PhysicsWorldImpl::syncStructure() {
  if (!structureDirty) return;
  structureDirty = false;

  for (auto& [id, cp] : colliders) {
    PhysicsCollider& c = *cp;
    Rigidbody* rb = nearestBody(c.component->gameObject());
    bool attachedChanged = rb != c.attached;
    c.attached = rb;
    // A mesh becomes a hull (or back) as it joins or leaves a moving body.
    if (c.shapeDirty || attachedChanged) {
      buildShape(c);
      // The body still points at the shape buildShape has just freed, so it must be rebuilt before
      // the world is used again.
      if (c.body) c.body->dirty = true;
    }
    PhysicsBody* want = nullptr;
    if (c.shape) {
      // Triggers get their own body even below a Rigidbody; solid colliders share the Rigidbody's.
      if (c.component->isTrigger() || !rb) {
        if (!c.ownBody) {
          detach(c);
          c.ownBody = std::make_unique<PhysicsBody>();
          c.ownBody->id = nextId++;
          c.ownBody->owner = &c.component->gameObject();
          liveBodies.insert(c.ownBody->id);
        }
        want = c.ownBody.get();
      } else {
        want = findBodyOf(rb);
      }
    }
    // Moving from an own body to a Rigidbody's also destroys the own one, inside detach.
    if (c.body != want) {
      detach(c);
      if (want) {
        want->colliders.push_back(&c);
        want->dirty = true;
        c.body = want;
      }
    }
  }
  for (auto& [id, b] : rigidBodies)
    if (b->dirty) rebuildBody(*b);
  for (auto& [id, c] : colliders)
    if (c->ownBody && c->ownBody->dirty) rebuildBody(*c->ownBody);

  for (auto& [id, w] : wheels) {
    Rigidbody* rb = nearestBody(w->component->gameObject());
    w->body = findBodyOf(rb);
  }
}

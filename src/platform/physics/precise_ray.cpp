/*
 * Finds the nearest hit of a ray, working out boxes exactly here and leaving other shapes to
 * Bullet. Bullet calls needsCollision for each broadphase candidate; when testBoxes can handle the
 * object, the hit is recorded there and Bullet is told to skip it. Otherwise Bullet runs its own
 * test and reports through addSingleResult. Both paths share m_closestHitFraction, so the nearest
 * hit wins whichever one found it.
 */
#include "platform/physics/detail/precise_ray.h"

#include <cmath>

namespace {

// Slab test of the segment from..to against a box centred at the origin of its frame.
bool rayBox(const btTransform& box, const btVector3& half, const btVector3& fromWorld, const btVector3& toWorld,
            btScalar& fraction, btVector3& normalWorld) {
  btTransform inv = box.inverse();
  btVector3 from = inv * fromWorld;
  // Left unnormalized, so the slab distances are fractions of the segment. With half extent 1, a
  // ray from x = -3 to x = 1 enters at (-1 + 3) / 4 = 0.5 with normal -x.
  btVector3 dir = inv * toWorld - from;
  btScalar enter = 0, leave = 1;
  int axis = -1;
  btScalar sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab would divide by zero; it can only hit if it already lies between
    // the two faces.
    if (std::fabs(dir[i]) < 1e-12f) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    btScalar t1 = (-half[i] - from[i]) / dir[i];
    btScalar t2 = (half[i] - from[i]) / dir[i];
    btScalar s = -1;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = i;
      sign = s;
    }
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  // A ray starting inside the box does not hit it (as Bullet's own test).
  if (axis < 0) return false;
  btVector3 n(0, 0, 0);
  n[axis] = sign;
  fraction = enter;
  normalWorld = box.getBasis() * n;
  return true;
}

}  // namespace

PreciseRay::PreciseRay(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& w)
    : ClosestRayResultCallback(from, to), world(w) {}

bool PreciseRay::testBoxes(const btCollisionObject& object, const PhysicsBody& body) {
  const btCollisionShape* shape = object.getCollisionShape();
  const btTransform& t = object.getWorldTransform();
  auto tryBox = [&](const btBoxShape& box, const btTransform& world, int child) {
    if (!acceptsChild(body, child)) return;
    btScalar fraction;
    btVector3 normal;
    if (!rayBox(world, box.getHalfExtentsWithMargin(), m_rayFromWorld, m_rayToWorld, fraction, normal)) return;
    // On equal fractions the earlier hit stays.
    if (fraction >= m_closestHitFraction) return;
    m_closestHitFraction = fraction;
    m_collisionObject = &object;
    m_hitNormalWorld = normal;
    m_hitPointWorld.setInterpolate3(m_rayFromWorld, m_rayToWorld, fraction);
    childIndex = child;
  };
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    tryBox(*static_cast<const btBoxShape*>(shape), t, 0);
    return true;
  }
  if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
  auto* compound = static_cast<const btCompoundShape*>(shape);
  // Every child is checked before one is tested, so a mixed compound goes to Bullet whole, with no
  // partial result recorded.
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    tryBox(*static_cast<const btBoxShape*>(compound->getChildShape(i)), t * compound->getChildTransform(i), i);
  return true;
}

bool PreciseRay::needsCollision(btBroadphaseProxy* proxy) const {
  if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const PhysicsBody* body = bodyOf(object);
  // False makes Bullet skip the object, whether it was filtered out or its boxes were already
  // tested.
  if (!body || !acceptsBody(*body, *object)) return false;
  // Bullet asks from a const callback; the result lives in this (non-const) object.
  return !const_cast<PreciseRay*>(this)->testBoxes(*object, *body);
}

btScalar PreciseRay::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const PhysicsBody* body = bodyOf(result.m_collisionObject);
  int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
  // Returning the current fraction unchanged drops this child without shortening the ray.
  if (!body || !acceptsChild(*body, child)) return m_closestHitFraction;
  childIndex = child;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

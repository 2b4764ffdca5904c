// Contacts against a triangle mesh take the touched triangle's face normal. Bullet computes a
// contact near a shared edge between two triangles (a barrier's slabs, the road's strips) from
// the edge itself, and that normal can point up and back: a car scraping a wall or rolling over
// a seam at speed was thrown into the air by it. A face normal keeps a wall's push sideways
// and the road's upward.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "platform/physics/detail/physics_world_impl.h"

namespace {

// The face normal of the triangle behind a wrapper, in world space; false for other shapes.
bool faceNormal(const btCollisionObjectWrapper* wrap, btVector3& normal) {
  if (!wrap || wrap->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
  const auto* triangle = static_cast<const btTriangleShape*>(wrap->getCollisionShape());
  const btVector3* v = triangle->m_vertices1;
  btVector3 n = (v[1] - v[0]).cross(v[2] - v[0]);
  if (n.length2() < 1e-12f) return false;
  normal = wrap->getWorldTransform().getBasis() * n.normalized();
  return true;
}

bool useFaceNormal(btManifoldPoint& cp, const btCollisionObjectWrapper* wrap0, int, int,
                   const btCollisionObjectWrapper* wrap1, int, int) {
  btVector3 n;
  // The normal points from body 1 to body 0; a triangle as body 0 pushes the other way.
  if (faceNormal(wrap1, n)) {
    if (n.dot(cp.m_normalWorldOnB) < 0) n = -n;
  } else if (faceNormal(wrap0, n)) {
    if (n.dot(cp.m_normalWorldOnB) < 0) n = -n;
  } else {
    return false;
  }
  // The depth along the face: the same gap, measured the way the push now goes.
  const float along = n.dot(cp.m_normalWorldOnB);
  if (along < 1e-3f) return false;
  cp.m_distance1 *= along;
  cp.m_normalWorldOnB = n;
  cp.m_positionWorldOnB = cp.m_positionWorldOnA - n * cp.m_distance1;
  return true;
}

}  // namespace

void PhysicsWorldImpl::useFaceNormalsOnMeshes() { gContactAddedCallback = useFaceNormal; }

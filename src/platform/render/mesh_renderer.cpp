/*
 * Gives the renderer a draw matrix and two world-space volumes for culling, all taken from the
 * same matrix. For a static renderer the first of these calls made with a mesh fixes that matrix,
 * so the object must already be in its final place. Without a mesh both volumes shrink to the
 * object's position.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

const Matrix4x4& MeshRenderer::drawMatrix() const {
  if (!isStatic || !cached_) {
    matrix_ = transform().localToWorld();
    // A call while isStatic is off drops the cache, so switching it on again takes a fresh matrix.
    cached_ = isStatic;
  }
  return matrix_;
}

Bounds MeshRenderer::worldBox() const {
  if (!mesh) return {transform().position(), Vector3::zero()};
  const Matrix4x4& m = drawMatrix();
  const Bounds b = mesh->bounds();
  // Each world axis spans the box's extents through the absolute matrix.
  Vector3 e;
  // A quarter turn about y swaps extents (4, 1, 2) into (2, 1, 4).
  e.x = std::fabs(m.at(0, 0)) * b.extents.x + std::fabs(m.at(0, 1)) * b.extents.y + std::fabs(m.at(0, 2)) * b.extents.z;
  e.y = std::fabs(m.at(1, 0)) * b.extents.x + std::fabs(m.at(1, 1)) * b.extents.y + std::fabs(m.at(1, 2)) * b.extents.z;
  e.z = std::fabs(m.at(2, 0)) * b.extents.x + std::fabs(m.at(2, 1)) * b.extents.y + std::fabs(m.at(2, 2)) * b.extents.z;
  return {m.multiplyPoint(b.center), e};
}

MeshRenderer::Sphere MeshRenderer::worldBounds() const {
  if (!mesh) return {transform().position(), 0};
  const Matrix4x4& m = drawMatrix();
  Bounds b = mesh->bounds();
  // The largest axis stretch of the matrix bounds how far the sphere can grow.
  auto axisLength = [&](int c) { return Vector3{m.at(0, c), m.at(1, c), m.at(2, c)}.magnitude(); };
  float stretch = std::max({axisLength(0), axisLength(1), axisLength(2)});
  return {m.multiplyPoint(b.center), b.radius() * stretch};
}

#include "platform/render/mesh_renderer.h"

#include "platform/core/game_object.h"

const Matrix4x4& MeshRenderer::drawMatrix() const {
  if (!isStatic || !cached_) {
    matrix_ = transform().localToWorld();
    cached_ = isStatic;
  }
  return matrix_;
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

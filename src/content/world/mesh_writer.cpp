/*
 * Builds solids out of flat faces. The shape methods work out corners in the writer's local frame
 * and pass them to quad or triangle, the two places that apply the transform, compute the normal
 * and append to the mesh. Colour and transform are read at that moment, so they must be set before
 * the shape is written. Corners are not shared between faces, which keeps edges hard, and the
 * vertex, normal, uv and colour arrays grow by the same count so that one index fits them all.
 */
#include "content/world/mesh_writer.h"

#include <cmath>

namespace {

Vector3 faceNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
  return Vector3::cross(b - a, c - a).normalized();
}

}  // namespace

Matrix4x4 placement(const Vector3& position, float yawDegrees, float scale) {
  return Matrix4x4::TRS(position, Quaternion::euler(0, yawDegrees, 0), Vector3{scale, scale, scale});
}

// Writers made here point at one static mesh, which outlives the returned copy. The flag stops
// quad and triangle before they append, so the shared mesh stays empty.
MeshWriter MeshWriter::discarding() {
  static MeshData none;
  MeshWriter w(none);
  w.discards_ = true;
  return w;
}

void MeshWriter::quad(const Vector3& a0, const Vector3& b0, const Vector3& c0, const Vector3& e0, Vector2 uvA,
                      Vector2 uvB, Vector2 uvC, Vector2 uvD) {
  if (discards_) return;
  Vector3 a = point(a0), b = point(b0), c = point(c0), e = point(e0);
  Vector3 n = faceNormal(a, b, c);
  // When the first three corners don't span an area, the quad's other half supplies the normal.
  // This happens in a prism with top radius 0, where b and c are the same point.
  if (n == Vector3::zero()) n = faceNormal(a, c, e);
  auto base = static_cast<uint32_t>(d_->vertices.size());
  d_->vertices.insert(d_->vertices.end(), {a, b, c, e});
  d_->normals.insert(d_->normals.end(), 4, n);
  d_->uvs.insert(d_->uvs.end(), {uvA, uvB, uvC, uvD});
  d_->colors.insert(d_->colors.end(), 4, color_);
  // Two triangles share the diagonal from a to c, both in the quad's own winding. base is read
  // before the insert, so it is the index of a.
  d_->indices.insert(d_->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshWriter::triangle(const Vector3& a0, const Vector3& b0, const Vector3& c0, Vector2 uvA, Vector2 uvB,
                          Vector2 uvC) {
  if (discards_) return;
  Vector3 a = point(a0), b = point(b0), c = point(c0);
  auto base = static_cast<uint32_t>(d_->vertices.size());
  d_->vertices.insert(d_->vertices.end(), {a, b, c});
  d_->normals.insert(d_->normals.end(), 3, faceNormal(a, b, c));
  d_->uvs.insert(d_->uvs.end(), {uvA, uvB, uvC});
  d_->colors.insert(d_->colors.end(), 3, color_);
  d_->indices.insert(d_->indices.end(), {base, base + 1, base + 2});
}

void MeshWriter::box(const Vector3& c, const Vector3& s, float uvUnit, unsigned faces, float vFrom) {
  const Vector3 h = s * 0.5f;
  const float x0 = c.x - h.x, x1 = c.x + h.x, y0 = c.y - h.y, y1 = c.y + h.y, z0 = c.z - h.z, z1 = c.z + h.z;
  auto uv = [&](float w, float ht) -> Vector2 { return uvUnit > 0 ? Vector2{w / uvUnit, ht / uvUnit} : Vector2{1, 1}; };
  if (faces & SIDES) {
    Vector2 xz = uv(s.x, s.y), zy = uv(s.z, s.y);
    // vFrom counts only when uvUnit is set. With uvUnit 24, vFrom 6 and a height of 12, v runs
    // from 0.25 to 0.75.
    const float v0 = uvUnit > 0 ? vFrom / uvUnit : 0, v1 = v0 + xz.y;
    // Seen from outside: bottom-left, top-left, top-right, bottom-right.
    quad({x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {0, v0}, {0, v1}, {xz.x, v1}, {xz.x, v0});  // -z
    quad({x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}, {0, v0}, {0, v1}, {xz.x, v1}, {xz.x, v0});  // +z
    quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {0, v0}, {0, v1}, {zy.x, v1}, {zy.x, v0});  // +x
    quad({x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}, {0, v0}, {0, v1}, {zy.x, v1}, {zy.x, v0});  // -x
  }
  if (faces & TOP) {
    Vector2 top = uv(s.x, s.z);
    quad({x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {0, 0}, {0, top.y}, {top.x, top.y}, {top.x, 0});
  }
  if (faces & BOTTOM) quad({x0, y0, z1}, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1});
}

void MeshWriter::prism(const Vector3& base, float r0, float r1, float height, int sides, bool capTop,
                       float turnDegrees) {
  if (sides < 3) sides = 3;
  const float turn = turnDegrees * Mathf::Deg2Rad;
  auto ring = [&](int i, float r, float y) {
    // Clockwise seen from above: the angle grows from +z toward +x.
    float a = turn + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    return Vector3{base.x + std::sin(a) * r, base.y + y, base.z + std::cos(a) * r};
  };
  for (int i = 0; i < sides; ++i) {
    // i + 1 is not wrapped, so the last side ends at u = 1 and doesn't run back to 0.
    float u0 = static_cast<float>(i) / static_cast<float>(sides), u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
    // Seen from outside, angle i+1 is to the left of angle i.
    quad(ring(i + 1, r0, 0), ring(i + 1, r1, height), ring(i, r1, height), ring(i, r0, 0), {u1, 0}, {u1, 1}, {u0, 1},
         {u0, 0});
  }
  if (capTop && r1 > 0) {
    Vector3 top{base.x, base.y + height, base.z};
    // The fan goes round in rising angle, opposite to the sides, so that it faces up.
    for (int i = 0; i < sides; ++i) triangle(top, ring(i, r1, height), ring(i + 1, r1, height));
  }
}

void MeshWriter::cone(const Vector3& base, float radius, float height, int sides, float turnDegrees) {
  if (sides < 3) sides = 3;
  const float turn = turnDegrees * Mathf::Deg2Rad;
  auto ring = [&](int i) {
    float a = turn + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(sides);
    return Vector3{base.x + std::sin(a) * radius, base.y, base.z + std::cos(a) * radius};
  };
  Vector3 apex{base.x, base.y + height, base.z};
  // Only the slopes are written; the base stays open.
  for (int i = 0; i < sides; ++i) triangle(ring(i + 1), apex, ring(i), {0, 0}, {0.5f, 1}, {1, 0});
}

void MeshWriter::blob(const Vector3& c, const Vector3& r, int sides) {
  if (sides < 3) sides = 3;
  // Two rings (upper and lower) between the poles: a chunky, low-poly ball.
  const float ringY[2] = {0.45f, -0.45f};
  const float ringR[2] = {0.9f, 0.9f};
  auto at = [&](int ring, int i) {
    // The lower ring is turned by half a step, so each of its corners lies between two upper ones
    // and the belt splits into alternating triangles. Each step writes four, which makes 24 for 6
    // sides.
    float a = 2.0f * Mathf::PI * (static_cast<float>(i) + 0.5f * static_cast<float>(ring)) / static_cast<float>(sides);
    return Vector3{c.x + std::sin(a) * r.x * ringR[ring], c.y + ringY[ring] * r.y, c.z + std::cos(a) * r.z * ringR[ring]};
  };
  Vector3 top{c.x, c.y + r.y, c.z}, bottom{c.x, c.y - r.y, c.z};
  for (int i = 0; i < sides; ++i) {
    triangle(top, at(0, i), at(0, i + 1));
    triangle(at(0, i + 1), at(0, i), at(1, i));
    triangle(at(0, i + 1), at(1, i), at(1, i + 1));
    triangle(bottom, at(1, i + 1), at(1, i));
  }
}

// The half axes must keep the order of x, y and z, with cross(hx, hy) pointing along hz. A
// mirrored set would turn the faces inward.
void MeshWriter::orientedBox(const Vector3& c, const Vector3& hx, const Vector3& hy, const Vector3& hz) {
  auto p = [&](float x, float y, float z) { return c + hx * x + hy * y + hz * z; };
  // The same corner order as box(): seen from outside, bottom-left, top-left, top-right, bottom-right.
  quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1));
  quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1));
  quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1));
  quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1));
  quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1));
  quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1));
}

void MeshWriter::beam(const Vector3& a, const Vector3& b, float thickness) {
  Vector3 hy = (b - a) * 0.5f;
  // Ends closer than about 0.0002 give no usable direction, so nothing is written.
  if (hy.sqrMagnitude() < 1e-8f) return;
  Vector3 dir = hy.normalized();
  // Crossing up with a nearly vertical beam would give a vector close to zero, so steep beams use
  // right as the helper.
  Vector3 helper = std::fabs(dir.y) < 0.9f ? Vector3::up() : Vector3::right();
  Vector3 hx = Vector3::cross(helper, dir).normalized() * (thickness * 0.5f);
  // Taking hz from hx and hy in this order gives the handedness orientedBox needs.
  Vector3 hz = Vector3::cross(hx, hy).normalized() * (thickness * 0.5f);
  orientedBox((a + b) * 0.5f, hx, hy, hz);
}

void MeshWriter::ragged(const Vector3& base, const float* radii, int sides, float height, float topScale, bool capTop) {
  // Unlike prism, this doesn't raise the count to 3, because radii holds only as many values as
  // the caller gave.
  if (sides < 3) return;
  auto ring = [&](int i, float k, float y) {
    // Corner number sides wraps to corner 0, which closes the ring and keeps the read inside
    // radii.
    int j = ((i % sides) + sides) % sides;
    float a = 2.0f * Mathf::PI * static_cast<float>(j) / static_cast<float>(sides);
    return Vector3{base.x + std::sin(a) * radii[j] * k, base.y + y, base.z + std::cos(a) * radii[j] * k};
  };
  for (int i = 0; i < sides; ++i)
    quad(ring(i + 1, 1, 0), ring(i + 1, topScale, height), ring(i, topScale, height), ring(i, 1, 0));
  if (capTop) {
    Vector3 top{base.x, base.y + height, base.z};
    for (int i = 0; i < sides; ++i) triangle(top, ring(i, topScale, height), ring(i + 1, topScale, height));
  }
}

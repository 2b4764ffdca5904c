/*
 * Keeps a mesh's arrays together with the cached facts derived from them: bounds, version and,
 * after a drop, the saved counts. Changes go through edit, which marks the bounds stale and raises
 * the version so that the GPU copy can be seen to be out of date. The normal and append operations
 * work on the arrays edit returns, while bounds recomputes on demand. dropArrays empties the
 * arrays but keeps what culling and counting need.
 */
#include "platform/render/mesh.h"

#include <atomic>
#include <limits>

#include "platform/render/detail/gl_resources.h"

Mesh& Mesh::operator=(const Mesh& other) {
  if (this != &other) {
    // The GPU names stay with this mesh and are not taken from the other; edit raises the version
    // so they get filled anew.
    data_ = other.data_;
    edit();
  }
  return *this;
}

Mesh::~Mesh() { gl_resources::freeMesh(gpu_); }

namespace {
std::atomic<bool> g_dropArraysOnceUploaded{false};
}  // namespace

void Mesh::setDropArraysOnceUploaded(bool on) { g_dropArraysOnceUploaded = on; }
bool Mesh::dropsArraysOnceUploaded() { return g_dropArraysOnceUploaded; }

void Mesh::dropArrays() const {
  if (dropped_) return;
  bounds();  // kept for culling
  // The counts must be read before dropped_ is set, because from then on vertexCount and
  // triangleCount return the saved values.
  droppedVertices_ = vertexCount();
  droppedTriangles_ = triangleCount();
  dropped_ = true;
  // Assigning a fresh MeshData releases the memory, which clearing the vectors would not.
  data_ = MeshData{};
}

MeshData& Mesh::edit() {
  // The marks are set when edit is called, not when the arrays are written. Call it again for
  // changes made after a bounds() call or an upload, rather than keeping the old reference.
  ++version_;
  boundsDirty_ = true;
  dropped_ = false;
  return data_;
}

Bounds Mesh::bounds() const {
  if (!boundsDirty_) return bounds_;
  boundsDirty_ = false;
  if (data_.vertices.empty()) {
    bounds_ = {};
    return bounds_;
  }
  // The box starts inside out so the first vertex sets both corners. Vertices at x -1 and 3 give
  // centre 1 and extent 2.
  constexpr float big = std::numeric_limits<float>::max();
  Vector3 lo{big, big, big}, hi{-big, -big, -big};
  for (const Vector3& v : data_.vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
  return bounds_;
}

void Mesh::recalculateNormals() {
  MeshData& d = edit();
  d.normals.assign(d.vertices.size(), Vector3::zero());
  for (size_t i = 0; i + 2 < d.indices.size(); i += 3) {
    uint32_t a = d.indices[i], b = d.indices[i + 1], c = d.indices[i + 2];
    if (a >= d.vertices.size() || b >= d.vertices.size() || c >= d.vertices.size()) continue;
    // Clockwise winding in a left-handed world: (b - a) x (c - a) points out of the front.
    Vector3 n = Vector3::cross(d.vertices[b] - d.vertices[a], d.vertices[c] - d.vertices[a]);
    // The cross product is left unnormalized: its length is twice the triangle's area, which is
    // what gives larger triangles more weight.
    d.normals[a] += n;
    d.normals[b] += n;
    d.normals[c] += n;
  }
  for (Vector3& n : d.normals) {
    n = n.normalized();
    // Vertices without a triangle, or whose triangles cancel out, point up instead of keeping a
    // zero normal.
    if (n.sqrMagnitude() == 0) n = Vector3::up();
  }
}

void Mesh::append(const Mesh& other, const Matrix4x4& transform) {
  // Appending grows the arrays being read, so a mesh added to itself is read from a copy.
  if (&other == this) {
    const Mesh copy(*this);
    append(copy, transform);
    return;
  }
  const MeshData& o = other.data_;
  MeshData& d = edit();
  const size_t base = d.vertices.size();
  const size_t added = o.vertices.size();
  // Normals go through the inverse transpose so non-uniform scale keeps them square.
  Matrix4x4 normalMatrix = transform.inverse();
  // The swapped row and column indices apply the transpose. Doubling x halves a normal's x: (1, 1,
  // 0) becomes (0.5, 1, 0) before normalizing.
  auto normalOf = [&](const Vector3& n) {
    Vector3 r{normalMatrix.at(0, 0) * n.x + normalMatrix.at(1, 0) * n.y + normalMatrix.at(2, 0) * n.z,
              normalMatrix.at(0, 1) * n.x + normalMatrix.at(1, 1) * n.y + normalMatrix.at(2, 1) * n.z,
              normalMatrix.at(0, 2) * n.x + normalMatrix.at(1, 2) * n.y + normalMatrix.at(2, 2) * n.z};
    return r.normalized();
  };
  // An optional array is filled if either mesh has it. The existing vertices are padded to base
  // first, so the new entries line up with their vertices.
  bool wantNormals = !d.normals.empty() || !o.normals.empty();
  bool wantUvs = !d.uvs.empty() || !o.uvs.empty();
  bool wantColors = !d.colors.empty() || !o.colors.empty();
  if (wantNormals) d.normals.resize(base, Vector3::up());
  if (wantUvs) d.uvs.resize(base, Vector2{});
  if (wantColors) d.colors.resize(base, Color::white());
  d.vertices.reserve(base + added);
  for (size_t i = 0; i < added; ++i) {
    d.vertices.push_back(transform.multiplyPoint(o.vertices[i]));
    if (wantNormals) d.normals.push_back(i < o.normals.size() ? normalOf(o.normals[i]) : Vector3::up());
    if (wantUvs) d.uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vector2{});
    if (wantColors) d.colors.push_back(i < o.colors.size() ? o.colors[i] : Color::white());
  }
  // A mirroring transform flips the winding; swap two corners to keep the front outside.
  Vector3 c0{transform.at(0, 0), transform.at(1, 0), transform.at(2, 0)};
  Vector3 c1{transform.at(0, 1), transform.at(1, 1), transform.at(2, 1)};
  Vector3 c2{transform.at(0, 2), transform.at(1, 2), transform.at(2, 2)};
  // A negative determinant means mirroring: scale (-1, 1, 1) gives -1.
  bool mirrored = Vector3::dot(Vector3::cross(c0, c1), c2) < 0;
  d.indices.reserve(d.indices.size() + o.indices.size());
  for (size_t i = 0; i + 2 < o.indices.size(); i += 3) {
    uint32_t a = o.indices[i], b = o.indices[i + 1], c = o.indices[i + 2];
    if (mirrored) std::swap(b, c);
    // Indices shift past the vertices already here: with base 4, index 2 becomes 6.
    d.indices.push_back(static_cast<uint32_t>(base + a));
    d.indices.push_back(static_cast<uint32_t>(base + b));
    d.indices.push_back(static_cast<uint32_t>(base + c));
  }
}

// Empty optional arrays pass, and so does a mesh without vertices or indices, such as a dropped
// one.
bool Mesh::isValid() const {
  const size_t n = data_.vertices.size();
  if (!data_.normals.empty() && data_.normals.size() != n) return false;
  if (!data_.uvs.empty() && data_.uvs.size() != n) return false;
  if (!data_.colors.empty() && data_.colors.size() != n) return false;
  if (data_.indices.size() % 3 != 0) return false;
  for (uint32_t i : data_.indices)
    if (i >= n) return false;
  return true;
}

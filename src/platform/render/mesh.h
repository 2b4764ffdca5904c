#pragma once
// Indexed triangle meshes. The vertex data stays on the CPU (headless runs and tests read it);
// the GL backend uploads it the first time the mesh is drawn and again after edit(). A run
// with one GL context for its whole life may have uploads drop the arrays
// (setDropArraysOnceUploaded): the counts and bounds stay, the arrays read empty.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

// An axis-aligned box, in the mesh's own space unless a name says otherwise.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // Radius of the sphere around the box, for culling.
  float radius() const { return extents.magnitude(); }
};

// The arrays of a mesh. normals, uvs and colors are either empty or one per vertex; indices
// holds three vertex numbers per triangle, wound clockwise seen from the front (left-handed).
struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data) : data_(std::move(data)) {}
  // A copy gets the vertex data only; it uploads its own GPU buffers.
  Mesh(const Mesh& other) : data_(other.data_) {}
  Mesh& operator=(const Mesh& other);
  ~Mesh();

  const MeshData& data() const { return data_; }
  // Write access to the arrays; the bounds and the GPU copy are renewed on next use.
  MeshData& edit();

  int vertexCount() const { return dropped_ ? droppedVertices_ : static_cast<int>(data_.vertices.size()); }
  int triangleCount() const { return dropped_ ? droppedTriangles_ : static_cast<int>(data_.indices.size() / 3); }
  Bounds bounds() const;

  // Area-weighted vertex normals from the triangles.
  void recalculateNormals();
  // Adds another mesh's triangles, its points and normals moved by transform. Missing uvs
  // become (0, 0) and missing colours white, on either side, so the arrays stay parallel.
  void append(const Mesh& other, const Matrix4x4& transform = Matrix4x4::identity());
  // True when the arrays are parallel and every index names a vertex; a mesh that fails this
  // is skipped by the renderer (with one log line) rather than read out of bounds.
  bool isValid() const;

  // Process-wide, off unless set: every upload frees the mesh's arrays, which only the GL
  // buffers need from then on; a copy or an edit() of a dropped mesh starts from empty arrays.
  // For the windowed game, whose one GL context outlives every mesh; never where a renderer
  // may be made again and upload anew (tests).
  static void setDropArraysOnceUploaded(bool on);
  static bool dropsArraysOnceUploaded();
  // Frees the arrays, keeping the counts and bounds (the upload calls this when dropping is on).
  void dropArrays() const;

  // Bumped by every edit(); the backend compares it with what it uploaded.
  uint64_t version() const { return version_; }

  // Backend bookkeeping: GL names of this mesh's buffers and the context they belong to.
  struct GpuBuffers {
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    uint64_t context = 0;  // generation of the GL context that made them; 0 = none
    uint64_t uploadedVersion = 0;
    int indexCount = 0;
  };
  GpuBuffers& gpuBuffers() const { return gpu_; }

 private:
  mutable MeshData data_;  // mutable: an upload may drop it (dropArrays)
  mutable bool dropped_ = false;
  mutable int droppedVertices_ = 0, droppedTriangles_ = 0;
  uint64_t version_ = 1;
  mutable bool boundsDirty_ = true;
  mutable Bounds bounds_;
  mutable GpuBuffers gpu_;
};

#pragma once
// Static world geometry gathered per material and per square cell of the ground, so the whole
// map draws in few calls while cells out of view are still culled.
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "content/world/mesh_writer.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

class Scene;
class Transform;

// One finished static mesh, in world space.
struct WorldPiece {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  int layer = 0;
  float cullDistance = 0;  // for its MeshRenderer
};

class WorldBatch {
 public:
  explicit WorldBatch(float cellSize = 110.0f) : cellSize_(cellSize) {}
  // A batch for a world that is never drawn keeps no geometry: finish() gives no pieces.
  static WorldBatch undrawn();

  // A writer into the geometry of material in the cell that holds point (x, z). Pieces are
  // filed by one point (their centre), so a piece never splits across cells.
  MeshWriter at(const std::shared_ptr<Material>& material, const Vector3& point, int layer = 0);

  // Writers made from now on file their faces apart, in pieces not drawn beyond this distance
  // (world units; 0 = as far as the camera sees). For details that shrink under a pixel.
  void setCullDistance(float distance) { cullDistance_ = distance; }
  float cullDistance() const { return cullDistance_; }

  // The gathered geometry as meshes, in a repeatable order.
  std::vector<WorldPiece> finish();

 private:
  using Key = std::tuple<const Material*, long, long, int, float>;
  struct Slot {
    std::shared_ptr<Material> material;
    int layer = 0;
    MeshData data;
  };
  float cellSize_;
  float cullDistance_ = 0;
  bool keeps_ = true;
  std::map<Key, Slot> slots_;
};

// A cull distance for a detail this thick (world units): where it spans half a pixel in the
// smallest window, 480 lines under the race camera's 60 degree view. Nearer than that it still
// covers pixels; further, it only sparkles, and costs the software rasteriser the same.
constexpr float halfPixelDistance(float thickness) { return thickness * 830.0f; }

// While it lives, the batch's new writers file their faces under the cull distance of a
// detail this thick (halfPixelDistance); the distance before comes back after it.
class DetailThickness {
 public:
  DetailThickness(WorldBatch& batch, float thickness) : batch_(batch), before_(batch.cullDistance()) {
    batch.setCullDistance(halfPixelDistance(thickness));
  }
  ~DetailThickness() { batch_.setCullDistance(before_); }
  DetailThickness(const DetailThickness&) = delete;
  DetailThickness& operator=(const DetailThickness&) = delete;

 private:
  WorldBatch& batch_;
  float before_;
};

// Static renderers for the pieces, as children of parent.
void addStaticRenderers(Scene& scene, Transform* parent, const std::vector<WorldPiece>& pieces);

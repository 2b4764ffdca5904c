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
};

class WorldBatch {
 public:
  explicit WorldBatch(float cellSize = 110.0f) : cellSize_(cellSize) {}

  // A writer into the geometry of material in the cell that holds point (x, z). Pieces are
  // filed by one point (their centre), so a piece never splits across cells.
  MeshWriter at(const std::shared_ptr<Material>& material, const Vector3& point, int layer = 0);

  // The gathered geometry as meshes, in a repeatable order.
  std::vector<WorldPiece> finish();

 private:
  using Key = std::tuple<const Material*, long, long, int>;
  struct Slot {
    std::shared_ptr<Material> material;
    int layer = 0;
    MeshData data;
  };
  float cellSize_;
  std::map<Key, Slot> slots_;
};

// Static renderers for the pieces, as children of parent.
void addStaticRenderers(Scene& scene, Transform* parent, const std::vector<WorldPiece>& pieces);

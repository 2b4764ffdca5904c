#pragma once
// Merges many small static pieces of scenery into a few big meshes: one per material and
// grid cell, so the renderer makes few draw calls yet still culls cells out of view.
#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace StaticBatch {

struct Piece {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Matrix4x4 worldMatrix;
  float cullDistance = 0;  // pieces with different cull distances go to different batches
};

struct Batch {
  std::shared_ptr<Mesh> mesh;  // in world space
  std::shared_ptr<Material> material;
  float cullDistance = 0;  // set it on the batch's MeshRenderer
};

// Groups pieces by material, cull distance and the cell (cellSize world units square, on x/z) their
// centre falls in. A batch never exceeds maxVertices (it is split instead).
std::vector<Batch> combine(const std::vector<Piece>& pieces, float cellSize = 200.0f,
                           int maxVertices = 65000);

}  // namespace StaticBatch

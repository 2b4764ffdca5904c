/*
 * Sorts the usable pieces into groups, then appends each group's meshes through their world
 * matrices to a growing mesh, closing it as a batch when the next piece would pass the vertex
 * limit.
 */
#include "platform/render/static_batch.h"

#include <cmath>
#include <map>
#include <tuple>

namespace StaticBatch {

std::vector<Batch> combine(const std::vector<Piece>& pieces, float cellSize, int maxVertices) {
  cellSize = std::max(cellSize, 1.0f);
  maxVertices = std::max(maxVertices, 3);
  // Keyed by material, then cell; std::map keeps the output order repeatable.
  using Key = std::tuple<const Material*, float, long, long>;
  std::map<Key, std::vector<const Piece*>> groups;
  for (const Piece& p : pieces) {
    if (!p.mesh || !p.material || !p.mesh->isValid() || p.mesh->vertexCount() == 0) continue;
    Vector3 c = p.worldMatrix.multiplyPoint(p.mesh->bounds().center);
    // Flooring keeps the cells around zero apart: with 200-unit cells, x = -50 falls in cell -1
    // and x = 50 in cell 0.
    groups[{p.material.get(), p.cullDistance, std::lround(std::floor(c.x / cellSize)), std::lround(std::floor(c.z / cellSize))}]
        .push_back(&p);
  }
  std::vector<Batch> out;
  for (auto& [key, group] : groups) {
    auto mesh = std::make_shared<Mesh>();
    for (const Piece* p : group) {
      // Two pieces of 40000 vertices under a limit of 65000 become two batches.
      if (mesh->vertexCount() > 0 && mesh->vertexCount() + p->mesh->vertexCount() > maxVertices) {
        out.push_back({mesh, group.front()->material, group.front()->cullDistance});
        mesh = std::make_shared<Mesh>();
      }
      mesh->append(*p->mesh, p->worldMatrix);
    }
    if (mesh->vertexCount() > 0) out.push_back({mesh, group.front()->material, group.front()->cullDistance});
  }
  return out;
}

}  // namespace StaticBatch

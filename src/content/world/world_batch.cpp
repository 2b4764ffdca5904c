/*
 * Sorts static geometry into slots by material, ground cell, layer and cull distance, and turns
 * each slot that holds faces into one mesh. Writers from at fill a slot, finish moves the slots'
 * data into pieces and empties the batch, and addStaticRenderers gives each piece a scene object.
 * Writers must be done before finish runs.
 */
#include "content/world/world_batch.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"

WorldBatch WorldBatch::undrawn() {
  WorldBatch batch;
  batch.keeps_ = false;
  return batch;
}

MeshWriter WorldBatch::at(const std::shared_ptr<Material>& material, const Vector3& point, int layer) {
  if (!keeps_) return MeshWriter::discarding();
  // floor keeps the cells even across zero: at size 110, x = -5 falls in cell -1 and x = 5 in cell
  // 0, where truncation would put both in 0.
  Key key{material.get(), std::lround(std::floor(point.x / cellSize_)), std::lround(std::floor(point.z / cellSize_)),
          layer, cullDistance_};
  // Entries of a std::map stay in place as it grows, so writers to several slots can be in use at
  // once.
  Slot& slot = slots_[key];
  if (!slot.material) {
    slot.material = material;
    slot.layer = layer;
  }
  return MeshWriter(slot.data);
}

std::vector<WorldPiece> WorldBatch::finish() {
  std::vector<WorldPiece> pieces;
  // The map orders by material address; sort by material name and cell for a stable order.
  std::vector<std::pair<Key, Slot*>> all;
  for (auto& [key, slot] : slots_)
    if (!slot.data.indices.empty()) all.emplace_back(key, &slot);
  std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
    const std::string& na = a.second->material->name();
    const std::string& nb = b.second->material->name();
    if (na != nb) return na < nb;
    return std::make_tuple(std::get<1>(a.first), std::get<2>(a.first), std::get<3>(a.first), std::get<4>(a.first)) <
           std::make_tuple(std::get<1>(b.first), std::get<2>(b.first), std::get<3>(b.first), std::get<4>(b.first));
  });
  for (auto& [key, slot] : all)
    pieces.push_back({std::make_shared<Mesh>(std::move(slot->data)), slot->material, slot->layer, std::get<4>(key)});
  slots_.clear();
  return pieces;
}

void addStaticRenderers(Scene& scene, Transform* parent, const std::vector<WorldPiece>& pieces) {
  int n = 0;
  for (const WorldPiece& p : pieces) {
    GameObject& o = scene.createObject(p.material->name() + "_" + std::to_string(n++), parent);
    o.setLayer(p.layer);
    MeshRenderer& r = o.addComponent<MeshRenderer>(p.mesh, p.material);
    r.isStatic = true;
    r.cullDistance = p.cullDistance;
  }
}

/*
 * Builds one glossy paint and one additive sheen for each template number when the scene's
 * CarPaints is constructed, then hands them out by that number. Both sit at the same index of two
 * parallel arrays, which is how a paint finds its sheen. Cars share the material objects, so
 * recolouring a paint shows on each car wearing it, and update derives the sheen again from
 * whatever colour the paint has by then.
 */
#include "content/world/car_paints.h"

#include <algorithm>
#include <string>

#include "content/world/world_textures.h"

CarPaints::CarPaints(Scene& /*scene*/) {
  for (int i = 0; i < COUNT; ++i) {
    auto m = std::make_shared<Material>("carPaint" + std::to_string(i), factoryColor(i));
    m->setColor(Material::kColor, factoryColor(i));
    m->setFloat(Material::kGlossiness, 0.85f);
    paints_[static_cast<size_t>(i)] = m;
    auto sheen = std::make_shared<Material>("carSheen" + std::to_string(i), sheenColor(factoryColor(i)));
    sheen->mainTexture = WorldTextures::white();
    sheen->unlit = true;
    sheen->blend = Material::Blend::Additive;
    sheens_[static_cast<size_t>(i)] = sheen;
  }
}

const std::shared_ptr<Material>& CarPaints::sheen(int carName) const {
  // Same fallback as paint(), so a number out of range still gets a matching paint and sheen.
  if (carName < 0 || carName >= COUNT) carName = 2;
  return sheens_[static_cast<size_t>(carName)];
}

Color CarPaints::sheenColor(const Color& paint) {
  // Full strength adds about 40 of 255 on a skyward face of black paint.
  constexpr float STRENGTH = 0.16f;
  // The clamp matters because the result is squared: a channel above 1 would give a negative
  // darkness and bring the sheen back. Factory black peaks at 0.14, so darkness is 0.86 and k
  // about 0.118; white peaks at 0.94, leaving k near 0.0006.
  const float darkness = 1.0f - std::clamp(std::max({paint.r, paint.g, paint.b}), 0.0f, 1.0f);
  const float k = STRENGTH * darkness * darkness;
  return {k * 0.92f, k * 0.96f, k, 1};
}

void CarPaints::update(float /*dtSeconds*/) {
  // The race and the garage repaint by "_Color" on the paint; the sheen follows.
  for (size_t i = 0; i < paints_.size(); ++i) sheens_[i]->setColor(sheenColor(paints_[i]->color()));
}

const std::shared_ptr<Material>& CarPaints::paint(int carName) const {
  if (carName < 0 || carName >= COUNT) carName = 2;
  return paints_[static_cast<size_t>(carName)];
}

std::vector<Material*> CarPaints::all() const {
  // The pointers are borrowed: paints_ keeps ownership of the materials.
  std::vector<Material*> out;
  for (const auto& p : paints_) out.push_back(p.get());
  return out;
}

Color CarPaints::factoryColor(int carName) {
  static const Color colors[COUNT] = {
      {0.55f, 0.6f, 0.68f, 1},   // silver blue
      {0.92f, 0.92f, 0.94f, 1},  // white
      {0.12f, 0.2f, 0.16f, 1},   // racing green
      {0.85f, 0.08f, 0.06f, 1},  // red
      {0.95f, 0.72f, 0.05f, 1},  // yellow
      {0.35f, 0.36f, 0.38f, 1},  // graphite
      {0.1f, 0.12f, 0.14f, 1},   // black
      {0.08f, 0.2f, 0.55f, 1},   // blue
      {0.75f, 0.76f, 0.78f, 1},  // silver
      {0.95f, 0.45f, 0.05f, 1},  // orange
      {0.5f, 0.85f, 0.15f, 1},   // lime
  };
  if (carName < 0 || carName >= COUNT) carName = 2;
  return colors[carName];
}

#pragma once
// The paint of the cars in one race scene: one material per car template (CAR_NAME value),
// shared by every car of that template the scene makes. The race controller's colorMaterial
// is this list, so painting the player's car repaints its template's material ("_Color").
// Each paint has a sheen, light added over the body that is strongest on dark paint: the
// lighting gives a black car no shape, the sheen does, and a light paint gets next to none.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/material.h"

class CarPaints : public SceneSystem {
 public:
  static constexpr int COUNT = 11;

  explicit CarPaints(Scene& scene);
  static CarPaints& of(Scene& scene) { return scene.system<CarPaints>(); }

  // The paint of a template; out of range gives template 2's, like the game's catalogue.
  const std::shared_ptr<Material>& paint(int carName) const;
  // All of them, indexed by CAR_NAME value.
  std::vector<Material*> all() const;
  // The additive sheen over a template's paint, kept in step with the paint every frame.
  const std::shared_ptr<Material>& sheen(int carName) const;

  // The sheen's colour over a paint: a dim sky grey, gone as the paint's brightest channel
  // reaches full.
  static Color sheenColor(const Color& paint);

  void update(float dtSeconds) override;

  // The colour a template wears until the race paints it.
  static Color factoryColor(int carName);

 private:
  std::array<std::shared_ptr<Material>, COUNT> paints_, sheens_;
};

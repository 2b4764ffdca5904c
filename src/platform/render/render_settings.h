#pragma once
// The look of one scene: sky, sun, ambient light and fog. A scene system, so each scene has
// its own and it goes with the scene: RenderSettings::of(scene).sunColor = ...
#include "platform/core/math.h"
#include "platform/core/scene.h"

class RenderSettings : public SceneSystem {
 public:
  explicit RenderSettings(Scene& /*scene*/) {}
  static RenderSettings& of(Scene& scene) { return scene.system<RenderSettings>(); }

  // Sky gradient behind everything, from the horizon up to the zenith; below the horizon it
  // fades to groundColor.
  Color skyTopColor{0.25f, 0.45f, 0.80f, 1};
  Color skyHorizonColor{0.70f, 0.80f, 0.92f, 1};
  Color groundColor{0.35f, 0.35f, 0.33f, 1};

  // The one directional light. sunDirection is the way the light travels (world space).
  Vector3 sunDirection{-0.4f, -0.8f, 0.45f};
  Color sunColor{1.0f, 0.96f, 0.88f, 1};
  float sunIntensity = 1.0f;
  // Light that reaches every surface; keep it high enough at night that the road reads.
  Color ambientLight{0.38f, 0.40f, 0.45f, 1};

  enum class FogMode { Linear, Exponential };
  bool fog = true;
  FogMode fogMode = FogMode::Linear;
  Color fogColor{0.70f, 0.80f, 0.92f, 1};
  // Linear fog: none before start, full at end (world units from the camera).
  float fogStartDistance = 150.0f;
  float fogEndDistance = 600.0f;
  // Exponential fog: 1 - exp(-density * distance).
  float fogDensity = 0.004f;
};

#pragma once
// The look of one scene: sky, sun, ambient light and fog. A scene system, so each scene has
// its own and it goes with the scene: RenderSettings::of(scene).sunColor = ...
#include <memory>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/render/texture.h"

class RenderSettings : public SceneSystem {
 public:
  explicit RenderSettings(Scene& /*scene*/) {}
  static RenderSettings& of(Scene& scene) { return scene.system<RenderSettings>(); }

  // Sky gradient behind everything, from the horizon up to the zenith; below the horizon it
  // fades to groundColor.
  Color skyTopColor{0.25f, 0.45f, 0.80f, 1};
  Color skyHorizonColor{0.70f, 0.80f, 0.92f, 1};
  Color groundColor{0.35f, 0.35f, 0.33f, 1};
  // The sun's (or moon's) disc, opposite sunDirection; 0 shows none.
  float sunDiscDegrees = 0;
  Color sunDiscColor{1.0f, 0.95f, 0.8f, 1};
  // The far skyline wrapped twice round the horizon (clear where the sky shows through), as
  // high as skylineDegrees, faded toward the horizon's colour by skylineHaze (0..1).
  std::shared_ptr<Texture> skylineTexture;
  float skylineDegrees = 10;
  float skylineHaze = 0.3f;
  // A layer of clouds: coverage in the picture's red channel (it tiles), cover 0 shows none.
  std::shared_ptr<Texture> cloudTexture;
  Color cloudColor{1, 1, 1, 1};
  float cloudCover = 0;               // share of the sky under cloud, 0..1
  Vector2 cloudDrift{0.004f, 0.001f};  // cloud pictures per second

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

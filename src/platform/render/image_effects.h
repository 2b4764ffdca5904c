#pragma once
// Full-screen effects on a camera's picture. Put them on the camera's object; enable or
// disable them like any component. The quality level may forbid them (QualitySettings).
#include "platform/core/component.h"
#include "platform/core/math.h"

class ImageEffect : public Component {
 public:
  // Whether the renderer applies it now: enabled on an active object and allowed by quality.
  bool isApplied() const;
};

// Bloom: the bright parts of the picture are blurred and added back, so lights glow.
class GlowEffect : public ImageEffect {
 public:
  float glowIntensity = 1.5f;  // 0..10, strength of the added light
  int blurIterations = 3;      // 1..10, wider glow with more passes
  float blurSpread = 0.6f;     // 0.5..1, distance between blur taps
  float threshold = 0.6f;      // brightness 0..1 above which a pixel glows
  Color glowTint{1, 1, 1, 1};
};

// Trails: each picture is blended with the pictures before it.
class MotionBlurEffect : public ImageEffect {
 public:
  // 0..0.92: the share of the previous frames kept in each new picture.
  float blurAmount = 0.8f;
  // Blurs the kept frames a little too.
  bool extraBlur = false;
};

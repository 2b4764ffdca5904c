#pragma once
// Named quality levels, weakest first: "Fastest", "Simple", "Fantastic". A level sets how far
// cameras see, how small an object may get before it is skipped, whether image effects run
// and how much multisampling is drawn.
#include <string>
#include <vector>

class QualitySettings {
 public:
  struct Level {
    std::string name;
    float drawDistance;        // cameras see no further (world units)
    bool imageEffects;         // glow and motion blur allowed
    int defaultAntiAliasing;   // samples set when the level is selected
    int maxAntiAliasing;       // samples actually drawn at most, whatever antiAliasing says
    float particleBudget;      // share of each system's live particles drawn (0..1)
    float minimumPixelSize;    // objects smaller than this on screen (pixels) are not drawn
    bool skyClouds = false;    // the cloud layer: a texture lookup on every sky pixel
    bool shadowMap = false;    // the sun casts shadows: a depth pass and a lookup per lit pixel
    // Trilinear textures blend two sizes of the picture; without, they read the nearer size
    // only: half the texel reads on every minified pixel, for a faint seam where sizes change.
    bool trilinearTextures = false;
  };

  static std::vector<std::string> names();
  static const std::vector<Level>& levels();
  static int getQualityLevel();
  // Selects a level by index; its anti-aliasing default comes with it. An index outside the
  // list is logged and ignored. applyExpensiveChanges is accepted for the callers' sake:
  // everything a level changes takes effect on the next frame.
  static void setQualityLevel(int index, bool applyExpensiveChanges = true);
  static const Level& current();

  // Multisample count asked for: 0, 2, 4 or 8; other values round down to one of those.
  static int antiAliasing();
  static void setAntiAliasing(int samples);
  // Samples the renderer draws with: antiAliasing capped by the level (a software rasteriser
  // pays about double per frame for multisampling, more than "Simple" can afford) and by
  // what the driver offers (driverMaxSamples; 0 = not known, no cap).
  static int effectiveAntiAliasing(int driverMaxSamples = 0);

  // Back to "Simple" with its defaults, for tests.
  static void reset();
};

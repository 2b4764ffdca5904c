#pragma once
// Sky and fog colours per city, for the renderer's sky dome and distance fog.
#include "content/art/image.h"
#include "platform/core/math.h"

namespace art {

struct SkyGradient {
  Color zenith;       // straight up
  Color horizon;      // at the horizon
  Color ground;       // below the horizon (seen past the world's edge)
  Color fog;          // distance fog colour, close to the horizon
  float fogDensity;   // per world unit, for exp(-density * distance)
  bool night;         // buildings light their windows; cars their lamps
};

// By map index: 0 Tokyo (neon night), 1 Hanoi (late afternoon), 2 New York (day),
// 3 Nevada (hot afternoon), 4 China (misty morning), 5 Paris (dusk); others get New York's.
SkyGradient skyGradientFor(int mapIndex);
// Colour at an elevation in [-1, 1]: the sine of the view angle above the horizon.
Color skyColorAt(const SkyGradient& sky, float elevation);
// A strip whose rows run from elevation +1 (top row) to -1 (bottom row).
Image skyStrip(const SkyGradient& sky, ImageSize size);

}  // namespace art

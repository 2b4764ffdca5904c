#pragma once
// The race display's minimap picture, drawn from a circuit's road centreline.
#include <vector>

#include "content/art/image.h"
#include "platform/core/math.h"

namespace art {

// The minimap texture size the display is laid out for (reference units at 530, 100).
inline constexpr ImageSize MINIMAP_SIZE{200, 140};

// roadCentreline holds world points as (world x, world z); roadWidth is in world units.
// World x maps left to right over the picture's width and world z bottom to top over its
// height, worldMin landing on the lower-left corner and worldMax on the upper-right one,
// which is how the display places its car markers when worldMin is (0, 0) and worldMax is
// the map's worldEnd (x, z). With `closed` the last point joins the first. The first point
// gets a start line across the road. Bad input (fewer than two points, an empty world box, a
// size below 1) is logged and gives the background alone (at least 1 x 1).
Image drawMinimap(const std::vector<Vector2>& roadCentreline, float roadWidth, Vector2 worldMin,
                  Vector2 worldMax, ImageSize size = MINIMAP_SIZE, bool closed = true);

// Where a world point (x, z) lands in a minimap picture of `size`, in pixels from its top-left.
Vector2 minimapPixel(Vector2 worldPoint, Vector2 worldMin, Vector2 worldMax, ImageSize size);

// The minimap's translucent backing alone.
Image minimapBackground(ImageSize size);

}  // namespace art

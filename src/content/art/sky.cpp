/*
 * Picks a colour set for a map index, turns an elevation into a colour, and paints that as a strip
 * with one colour per row. makeSkyStrip chains the three, so the strip and direct skyColorAt calls
 * agree.
 */
#include "content/art/sky.h"

#include <cmath>

#include "content/art/canvas.h"
#include "content/art/generators.h"

namespace art {

SkyGradient skyGradientFor(int mapIndex) {
  switch (mapIndex) {
    case 0: return {hex(0x070B24), hex(0x5A2A78), hex(0x0E0C18), hex(0x2A1E44), 0.0022f, true};
    case 1: return {hex(0x3A6AB0), hex(0xF6C79A), hex(0x4A3A2A), hex(0xE6C6A6), 0.0016f, false};
    case 3: return {hex(0x2E72D6), hex(0xF6D6A0), hex(0x8A5A3A), hex(0xF0D2A2), 0.0009f, false};
    case 4: return {hex(0x76A6C6), hex(0xE6E0D2), hex(0x4A5A52), hex(0xDCE0DA), 0.0035f, false};
    case 5: return {hex(0x36387A), hex(0xF6B68E), hex(0x2A2630), hex(0xC6A6B6), 0.0018f, false};
    default: return {hex(0x2A6AD0), hex(0xBED8F0), hex(0x3A4250), hex(0xC8D4E0), 0.0012f, false};
  }
}

Color skyColorAt(const SkyGradient& sky, float e) {
  e = Mathf::clamp(e, -1.0f, 1.0f);
  // The square root makes the change steep just below the horizon: e = -0.04 already gives a
  // factor of 0.3.
  if (e < 0.0f) return mix(sky.horizon, sky.ground, std::sqrt(-e) * 1.5f);
  // Most of the change happens near the horizon, as in a real sky.
  return mix(sky.horizon, sky.zenith, std::pow(e, 0.45f));
}

Image skyStrip(const SkyGradient& sky, ImageSize size) {
  Image img(std::max(1, size.width), std::max(1, size.height));
  for (int y = 0; y < img.height; ++y) {
    // Sampled at row centres: a strip 2 rows high takes elevations 0.5 and -0.5.
    Rgba8 c = toRgba8(skyColorAt(sky, 1.0f - 2.0f * (y + 0.5f) / img.height));
    for (int x = 0; x < img.width; ++x) img.set(x, y, c);
  }
  return img;
}

Image makeSkyStrip(int w, int h, int mapIndex) { return skyStrip(skyGradientFor(mapIndex), {w, h}); }

}  // namespace art

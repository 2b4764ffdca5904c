/*
 * Paints landscape pieces straight into the caller's Image, each call over what is already there,
 * so callers work from back to front. reflectBelow reads pixels back, so the scene above the water
 * has to be finished first. The stars and the skyline draw from a local Rng in a fixed order;
 * adding or moving a draw changes the rest of that picture for the same seed.
 */
#include "content/art/scenery.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"

namespace art {

void fillSky(Image& image, int top, int bottom, const Color& high, const Color& mid, const Color& low, float midAt) {
  // Clamping comes before span is taken, so the gradient is fitted to the rows inside the image,
  // not to the range asked for.
  top = std::max(0, top);
  bottom = std::min(image.height, bottom);
  float span = static_cast<float>(std::max(1, bottom - top));
  for (int y = top; y < bottom; ++y) {
    float t = (y - top + 0.5f) / span;
    // The 1e-3 floor keeps midAt = 1 from dividing by zero; with midAt = 0 the first branch is not
    // reached, as t is above 0.
    Color c = t < midAt ? mix(high, mid, t / midAt) : mix(mid, low, (t - midAt) / std::max(1e-3f, 1.0f - midAt));
    Rgba8 px = toRgba8(c);
    for (int x = 0; x < image.width; ++x) image.set(x, y, px);
  }
}

void drawStars(Image& image, int count, float belowY, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float x = rng.range(0.0f, static_cast<float>(image.width));
    float y = rng.range(0.0f, belowY);
    float bright = rng.range(0.3f, 1.0f);
    fillCircle(image, {x, y}, rng.range(0.5f, 1.3f), solid(withAlpha(Color::white(), bright)));
  }
}

void drawGlowDisc(Image& image, Vector2 c, float radius, const Color& core, const Color& glow) {
  fillCircle(image, c, radius * 3.0f, radialGradient(c, radius * 3.0f, withAlpha(glow, 0.45f), withAlpha(glow, 0.0f)));
  fillCircle(image, c, radius, radialGradient(c, radius, mix(core, Color::white(), 0.4f), core));
}

void drawSkyline(Image& image, float x0, float x1, float baseY, const SkylineStyle& st, uint32_t seed) {
  Rng rng(seed);
  float x = x0 - rng.range(0.0f, st.maxWidth * 0.5f);
  while (x < x1) {
    float w = rng.range(st.minWidth, st.maxWidth);
    float h = rng.range(st.minHeight, st.maxHeight);
    Rect b{x, baseY - h, w, h + 1};
    Color body = shade(st.body, rng.range(0.85f, 1.15f));
    fillRect(image, b, solid(body));
    // A lighter edge facing the light, so neighbours separate.
    fillRect(image, {b.x, b.y, std::max(1.0f, w * 0.12f), b.height}, solid(shade(body, 1.25f)));
    if (st.antennas && rng.value() < 0.3f) {
      strokeLine(image, {b.x + w * 0.5f, b.y}, {b.x + w * 0.5f, b.y - h * 0.15f}, 1.2f, solid(body));
      fillCircle(image, {b.x + w * 0.5f, b.y - h * 0.15f}, 1.4f, solid(hex(0xFF3030)));
    }
    float cell = st.windowSize * 2.0f;
    for (float wy = b.y + cell * 0.6f; wy < baseY - cell * 0.5f; wy += cell) {
      for (float wx = b.x + cell * 0.5f; wx < b.xMax() - st.windowSize; wx += cell) {
        if (rng.value() >= st.litShare) continue;
        fillRect(image, {wx, wy, st.windowSize, st.windowSize}, solid(shade(st.window, rng.range(0.7f, 1.1f))));
      }
    }
    // The gap may be an overlap of up to 2 pixels, so minWidth must exceed 2 for x to be sure to
    // advance.
    x += w + rng.range(-2.0f, 4.0f);
  }
}

void drawPerspectiveRoad(Image& image, float horizonY, float vanishX, float bottomWidth, const Color& tarmac,
                         const Color& lines) {
  float H = static_cast<float>(image.height);
  float half = bottomWidth * 0.5f;
  float bx = image.width * 0.5f;
  fillPolygon(image, {{vanishX - 1, horizonY}, {vanishX + 1, horizonY}, {bx + half, H}, {bx - half, H}},
              linearGradient({0, horizonY}, {0, H}, shade(tarmac, 0.7f), tarmac));
  auto edge = [&](float t, float side) {  // t: 0 horizon .. 1 bottom
    // side runs from -1 at the road's left edge to 1 at its right; at t = 0 both meet at vanishX.
    return Vector2{vanishX + (bx + side * half - vanishX) * t, horizonY + (H - horizonY) * t};
  };
  for (float side : {-0.92f, 0.92f}) {
    fillPolygon(image, {edge(0.0f, side), edge(0.0f, side * 0.97f), edge(1.0f, side * 0.97f), edge(1.0f, side)},
                solid(lines));
  }
  // Dashes spaced evenly in depth: t = 1 / z for equal steps of z.
  for (int i = 0; i < 24; ++i) {
    // The first dash spans z 1 to 1.6, so t 1 to 0.625; the second, z 2.2 to 2.8, shrinks to t
    // 0.45 to 0.36.
    float z0 = 1.0f + i * 1.2f, z1 = z0 + 0.6f;
    float t0 = 1.0f / z0, t1 = 1.0f / z1;
    fillPolygon(image, {edge(t0, -0.025f), edge(t0, 0.025f), edge(t1, 0.025f), edge(t1, -0.025f)}, solid(lines));
  }
}

void reflectBelow(Image& image, int waterY, const Color& tint, float strength, uint32_t seed) {
  for (int y = std::max(0, waterY); y < image.height; ++y) {
    int d = y - waterY;
    // Row waterY mirrors waterY - 1, the next one waterY - 2. Sources lie above the water, so no
    // row written here is read again.
    int src = waterY - 1 - d;
    int shift = static_cast<int>(std::sin(y * 0.9f + static_cast<float>(seed % 7)) * (1.0f + d * 0.04f));
    for (int x = 0; x < image.width; ++x) {
      Color s = src >= 0 ? image.colorAt(std::clamp(x + shift, 0, image.width - 1), src) : tint;
      // The reflection weakens with depth, from strength at the waterline towards 0.4 of it at the
      // bottom row.
      Color c = mix(tint, s, strength * (1.0f - 0.6f * d / std::max(1.0f, float(image.height - waterY))));
      c.a = 1.0f;
      image.set(x, y, toRgba8(c));
    }
  }
}

void drawCheckerBand(Image& image, float y, float cell, int rows, const Color& dark, const Color& light) {
  // Rounded up so a partial cell covers the right edge: width 100 with cell 30 gives 4 columns.
  int cols = static_cast<int>(std::ceil(image.width / cell));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      fillRect(image, {c * cell, y + r * cell, cell, cell}, solid((r + c) % 2 ? light : dark));
    }
  }
}

}  // namespace art

/*
 * Turns a road centreline into a small picture: a translucent panel, the road as a dark stroke
 * under a light one, and a start mark. The panel is made first, so rejected input still returns an
 * image. minimapPixel does the world-to-pixel mapping for the road points.
 */
#include "content/art/minimap.h"

#include <algorithm>
#include <string>

#include "content/art/canvas.h"
#include "content/art/widgets.h"
#include "platform/core/log.h"

namespace art {

Vector2 minimapPixel(Vector2 p, Vector2 worldMin, Vector2 worldMax, ImageSize size) {
  float sx = worldMax.x - worldMin.x, sz = worldMax.y - worldMin.y;
  // An axis with no extent maps to 0 rather than dividing by zero.
  float u = sx != 0.0f ? (p.x - worldMin.x) / sx : 0.0f;
  float v = sz != 0.0f ? (p.y - worldMin.y) / sz : 0.0f;
  // v is flipped because image rows grow downwards: with a world of (0, 0) to (100, 100) and a 200
  // x 140 picture, (50, 25) lands at (100, 105).
  return {u * size.width, size.height - v * size.height};
}

Image minimapBackground(ImageSize size) {
  Image img(std::max(size.width, 1), std::max(size.height, 1));
  Rect r{0, 0, float(img.width), float(img.height)};
  float radius = std::min(r.width, r.height) * 0.08f;
  fillRoundedRect(img, r, radius, solid(withAlpha(palette::night, 0.55f)));
  strokeRoundedRect(img, inset(r, 1.0f), std::max(0.0f, radius - 1.0f), 2.0f, solid(withAlpha(palette::electric, 0.7f)));
  return img;
}

Image drawMinimap(const std::vector<Vector2>& centreline, float roadWidth, Vector2 worldMin, Vector2 worldMax,
                  ImageSize size, bool closed) {
  Image img = minimapBackground(size);
  if (size.width < 1 || size.height < 1) {
    Debug::log("minimap: size " + std::to_string(size.width) + "x" + std::to_string(size.height) +
               " is too small, using 1x1");
    return img;
  }
  float spanX = worldMax.x - worldMin.x, spanZ = worldMax.y - worldMin.y;
  // Written as negated comparisons so NaN spans are rejected along with zero and reversed ones.
  if (!(spanX > 0.0f) || !(spanZ > 0.0f)) {
    Debug::log("minimap: the world box is empty; no road drawn");
    return img;
  }
  if (centreline.size() < 2) {
    Debug::log("minimap: the road has fewer than two points; no road drawn");
    return img;
  }
  std::vector<Vector2> pts;
  pts.reserve(centreline.size());
  for (const Vector2& p : centreline) pts.push_back(minimapPixel(p, worldMin, worldMax, img.size()));
  // Average the two axes' scales: the picture may stretch the world unevenly.
  float pixelsPerUnit = 0.5f * (img.width / spanX + img.height / spanZ);
  // At least 3 pixels: a 10-unit road at 0.2 pixels per unit would be only 2.
  float road = std::max(3.0f, std::max(roadWidth, 0.0f) * pixelsPerUnit);
  strokePolyline(img, pts, road + 3.0f, closed, solid(withAlpha(palette::night, 0.9f)));
  strokePolyline(img, pts, road, closed, solid(hex(0xD8DEE8)));
  // Start line across the road at the first point.
  Vector2 a = pts[0], b = pts[1];
  Vector2 d = b - a;
  float len = d.magnitude();
  // Coinciding first points give no direction, so the mark is skipped instead of dividing by zero.
  if (len > 0.0f) {
    Vector2 n{-d.y / len, d.x / len};
    float half = road * 0.5f + 1.5f;
    strokeLine(img, a - n * half, a + n * half, std::max(2.0f, road * 0.35f), solid(palette::stop));
  }
  return img;
}

}  // namespace art

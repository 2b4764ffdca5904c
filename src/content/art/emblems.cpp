/*
 * Paints small emblems into an Image the caller supplies, building each from a few filled and
 * stroked shapes. Apart from the coin, which takes a centre and radius, each emblem is laid out in
 * a box: the car uses the box as given, while the others first pass it through squareIn. Positions
 * are fractions of that area, mostly turned into image coordinates by at(), so a picture scales
 * with its box. Nothing is kept between calls. Later shapes cover earlier ones, so the order of
 * the drawing calls is part of each picture.
 */
#include <cmath>
#include <vector>

#include "content/art/icons.h"

namespace art {

namespace {
// Here v grows downwards, so v = 0 is the top edge. Nothing is clamped: fractions outside 0 to 1
// give points outside the box.
Vector2 at(const Rect& b, float u, float v) { return {b.x + u * b.width, b.y + v * b.height}; }

// A flame tongue pointing up: round bottom, sides narrowing inwards to a tip that curls by
// `lean` (a share of the box width).
std::vector<Vector2> tongue(const Rect& b, float lean) {
  std::vector<Vector2> pts;
  Vector2 centre = at(b, 0.5f, 0.7f);
  float r = b.width * 0.5f;
  float rise = centre.y - b.y;
  // Seventeen points, 11.25 degrees apart, run from the left end of the base to the right. The
  // outline then climbs the right side, passes the tip and comes down the left, forming one loop
  // without crossing itself.
  for (int i = 0; i <= 16; ++i) pts.push_back(polar(centre, r, 180.0f - i * 180.0f / 16.0f));
  auto side = [&](float t, float sign) {
    // The sine term is zero at both ends, so the side meets the arc at exactly r and closes at the
    // tip, bulging only between. At t = 0.5 the half width is about 0.38 * 1.25 = 0.47 of r. The
    // lean grows with t squared, so halfway up only a quarter of it shows, which makes the tip
    // curl.
    float half = r * std::pow(1.0f - t, 1.4f) * (1.0f + 0.25f * std::sin(t * Mathf::PI));
    return Vector2{centre.x + sign * half + lean * b.width * t * t, centre.y - rise * t};
  };
  // t = 0 is left out because the arc already ends there, and t = 1 because the tip is added once
  // by itself.
  for (int i = 1; i < 12; ++i) pts.push_back(side(i / 12.0f, 1.0f));
  pts.push_back({centre.x + lean * b.width, b.y});
  for (int i = 11; i > 0; --i) pts.push_back(side(i / 12.0f, -1.0f));
  return pts;
}
}  // namespace

void drawNitroFlame(Image& image, const Rect& box, const Color& outer, const Color& inner) {
  Rect s = squareIn(box);
  // The gradient is anchored to the whole square, not to each tongue, so the three outer tongues
  // match in colour wherever they overlap.
  Paint body = linearGradient(at(s, 0, 1), at(s, 0, 0), outer, shade(outer, 1.3f));
  fillPolygon(image, tongue({s.x + s.width * 0.06f, s.y + s.height * 0.34f, s.width * 0.34f, s.height * 0.62f}, -0.25f), body);
  fillPolygon(image, tongue({s.x + s.width * 0.6f, s.y + s.height * 0.42f, s.width * 0.3f, s.height * 0.54f}, 0.22f), body);
  fillPolygon(image, tongue({s.x + s.width * 0.2f, s.y + s.height * 0.02f, s.width * 0.6f, s.height * 0.96f}, 0.1f), body);
  Rect core{s.x + s.width * 0.35f, s.y + s.height * 0.4f, s.width * 0.3f, s.height * 0.54f};
  fillPolygon(image, tongue(core, 0.05f), linearGradient(at(s, 0, 0.95f), at(s, 0, 0.4f), Color::white(), inner));
}

void drawCoin(Image& image, Vector2 c, float r) {
  fillCircle(image, c, r, solid(hex(0xB8860B)));
  // The face is shifted up and left by about 0.085 r in all. With its radius of 0.9 r it reaches
  // 0.985 r, so it stays within the rim disc. Raising either number much would push it over the
  // edge.
  fillCircle(image, {c.x - r * 0.06f, c.y - r * 0.06f}, r * 0.9f,
             radialGradient({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.5f, hex(0xFFF3A0), hex(0xE0A800)));
  strokeCircle(image, c, r * 0.7f, std::max(1.0f, r * 0.08f), solid(hex(0xC89000)));
  float t = std::max(1.0f, r * 0.16f);
  Color emboss = hex(0xB07800);
  // Two 270 degree arcs, the second turned by exactly 180 degrees from the first (60 + 180 = 240,
  // 330 + 180 = 510), join into an S. The bar through both makes a dollar sign.
  strokeArc(image, {c.x, c.y - r * 0.17f}, r * 0.19f, t, 60.0f, 330.0f, solid(emboss));
  strokeArc(image, {c.x, c.y + r * 0.17f}, r * 0.19f, t, 240.0f, 510.0f, solid(emboss));
  strokeLine(image, {c.x, c.y - r * 0.52f}, {c.x, c.y + r * 0.52f}, t * 0.6f, solid(emboss));
}

void drawCarSilhouette(Image& image, const Rect& b, const Color& body, const Color& glass, const Color& wheel) {
  std::vector<Vector2> shell = {at(b, 0.02f, 0.62f), at(b, 0.04f, 0.46f), at(b, 0.2f, 0.4f),  at(b, 0.33f, 0.36f),
                                at(b, 0.44f, 0.12f), at(b, 0.7f, 0.1f),   at(b, 0.84f, 0.34f), at(b, 0.97f, 0.42f),
                                at(b, 0.99f, 0.62f), at(b, 0.96f, 0.78f), at(b, 0.04f, 0.78f)};
  fillPolygon(image, shell, linearGradient(at(b, 0, 0.1f), at(b, 0, 0.8f), shade(body, 1.35f), shade(body, 0.7f)));
  fillPolygon(image, {at(b, 0.37f, 0.38f), at(b, 0.46f, 0.17f), at(b, 0.56f, 0.16f), at(b, 0.56f, 0.38f)}, solid(glass));
  fillPolygon(image, {at(b, 0.6f, 0.38f), at(b, 0.6f, 0.16f), at(b, 0.68f, 0.16f), at(b, 0.78f, 0.38f)}, solid(glass));
  strokeLine(image, at(b, 0.08f, 0.56f), at(b, 0.94f, 0.56f), std::max(1.0f, b.height * 0.03f),
             solid(shade(body, 0.6f)));
  fillEllipse(image, at(b, 0.955f, 0.5f), b.width * 0.02f, b.height * 0.05f, solid(hex(0xFFF6C0)));
  fillEllipse(image, at(b, 0.035f, 0.52f), b.width * 0.015f, b.height * 0.05f, solid(hex(0xFF3020)));
  // Wheel size follows the height alone, so wheels stay round when the box is stretched. Their
  // lowest point is 0.76 + 0.22 = 0.98 of the height, just inside the box.
  float r = b.height * 0.22f;
  for (float u : {0.22f, 0.8f}) {
    Vector2 c = at(b, u, 0.76f);
    fillCircle(image, c, r, solid(wheel));
    fillCircle(image, c, r * 0.55f, solid(hex(0xC8CCD2)));
    fillCircle(image, c, r * 0.2f, solid(shade(wheel, 1.6f)));
  }
}

void drawCheckeredFlag(Image& image, const Rect& box, const Color& dark, const Color& light) {
  Rect s = squareIn(box);
  float pole = std::max(1.5f, s.width * 0.07f);
  strokeLine(image, at(s, 0.12f, 0.06f), at(s, 0.12f, 0.96f), pole, solid(hex(0x5A5A5A)));
  fillCircle(image, at(s, 0.12f, 0.06f), pole * 0.9f, solid(hex(0x8A8A8A)));
  const int cols = 4, rows = 3;
  float x0 = 0.14f, x1 = 0.94f, y0 = 0.1f, y1 = 0.6f;
  // One full wave across the cloth, sampled only at column edges: the shifts are 0, 0.05, 0, -0.05
  // and 0 of the square's height, joined by straight edges.
  auto wave = [&](float u) { return std::sin(u * 2.0f * Mathf::PI) * 0.05f; };
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      float u0 = static_cast<float>(i) / cols, u1 = static_cast<float>(i + 1) / cols;
      float v0 = static_cast<float>(j) / rows, v1 = static_cast<float>(j + 1) / rows;
      // The shift depends on u alone, so neighbouring cells compute the same corners and leave no
      // gaps.
      auto p = [&](float u, float v) {
        return at(s, x0 + (x1 - x0) * u, y0 + (y1 - y0) * v + wave(u));
      };
      fillPolygon(image, {p(u0, v0), p(u1, v0), p(u1, v1), p(u0, v1)}, solid((i + j) % 2 ? light : dark));
    }
  }
}

void drawCheckpointGate(Image& image, const Rect& box, const Color& posts, const Color& banner) {
  Rect s = squareIn(box);
  float t = std::max(1.5f, s.width * 0.09f);
  strokeLine(image, at(s, 0.16f, 0.2f), at(s, 0.16f, 0.95f), t, solid(posts));
  strokeLine(image, at(s, 0.84f, 0.2f), at(s, 0.84f, 0.95f), t, solid(posts));
  // Drawn after the posts, since the banner spans 0.08 to 0.38 of the height and has to hide their
  // tops at 0.2.
  Rect b{s.x + s.width * 0.08f, s.y + s.height * 0.08f, s.width * 0.84f, s.height * 0.3f};
  fillRoundedRect(image, b, s.width * 0.05f, solid(banner));
  // Chequer strip along the banner.
  float cell = b.width / 8.0f;
  // Even cells sit in the upper row and odd ones in the lower. Each is an eighth of the banner
  // wide, so the pattern ends flush with its right edge.
  for (int i = 0; i < 8; ++i) {
    fillRect(image, {b.x + i * cell, b.y + b.height * (i % 2 ? 0.55f : 0.2f), cell, b.height * 0.25f},
             solid(shade(banner, 0.35f)));
  }
}

void drawPodium(Image& image, const Rect& box, const Color& first, const Color& others) {
  Rect s = squareIn(box);
  Paint side = linearGradient(at(s, 0, 0.4f), at(s, 0, 1), shade(others, 1.2f), shade(others, 0.8f));
  // All three blocks end at 0.98 of the height (0.52 + 0.46, 0.64 + 0.34, 0.36 + 0.62). Changing a
  // top means changing its height by the opposite amount.
  fillRect(image, {s.x + s.width * 0.02f, s.y + s.height * 0.52f, s.width * 0.32f, s.height * 0.46f}, side);
  fillRect(image, {s.x + s.width * 0.66f, s.y + s.height * 0.64f, s.width * 0.32f, s.height * 0.34f}, side);
  fillRect(image, {s.x + s.width * 0.34f, s.y + s.height * 0.36f, s.width * 0.32f, s.height * 0.62f},
           linearGradient(at(s, 0, 0.36f), at(s, 0, 1), shade(first, 1.2f), shade(first, 0.8f)));
  drawStar(image, at(s, 0.5f, 0.18f), s.width * 0.16f, solid(first));
}

void drawTrophy(Image& image, const Rect& box, const Color& gold) {
  Rect s = squareIn(box);
  Paint metal = linearGradient(at(s, 0.2f, 0), at(s, 0.8f, 0), shade(gold, 1.3f), shade(gold, 0.75f));
  fillPolygon(image, {at(s, 0.22f, 0.08f), at(s, 0.78f, 0.08f), at(s, 0.74f, 0.36f), at(s, 0.6f, 0.52f),
                      at(s, 0.4f, 0.52f), at(s, 0.26f, 0.36f)},
              metal);
  float t = std::max(1.0f, s.width * 0.06f);
  strokeArc(image, at(s, 0.24f, 0.24f), s.width * 0.12f, t, 90.0f, 270.0f, solid(gold));
  strokeArc(image, at(s, 0.76f, 0.24f), s.width * 0.12f, t, -90.0f, 90.0f, solid(gold));
  // The stem starts at 0.5, slightly inside the cup that ends at 0.52, and stops at 0.72 where the
  // plate begins.
  fillRect(image, {s.x + s.width * 0.45f, s.y + s.height * 0.5f, s.width * 0.1f, s.height * 0.22f}, metal);
  fillRoundedRect(image, {s.x + s.width * 0.28f, s.y + s.height * 0.72f, s.width * 0.44f, s.height * 0.1f},
                  s.width * 0.02f, metal);
  fillRect(image, {s.x + s.width * 0.22f, s.y + s.height * 0.82f, s.width * 0.56f, s.height * 0.12f},
           solid(hex(0x6B3E1E)));
}

void drawWrench(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  float t = s.width * 0.16f;
  Vector2 b = at(s, 0.7f, 0.3f);
  strokeLine(image, at(s, 0.16f, 0.84f), b, t, paint);
  fillCircle(image, at(s, 0.72f, 0.28f), s.width * 0.22f, paint);
  // Open jaw.
  fillPolygon(image, {at(s, 0.72f, 0.28f), at(s, 0.82f, 0.02f), at(s, 0.98f, 0.18f)}, eraser());
  // Cut after the shaft and head are painted: the shaft ends inside this hole and would fill it if
  // drawn later.
  fillCircle(image, at(s, 0.72f, 0.28f), s.width * 0.07f, eraser());
  fillCircle(image, at(s, 0.16f, 0.84f), t * 0.6f, paint);
}

void drawBrakeSymbol(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  Vector2 c = at(s, 0.5f, 0.5f);
  float t = std::max(1.5f, s.width * 0.08f);
  strokeCircle(image, c, s.width * 0.3f, t, paint);
  strokeArc(image, c, s.width * 0.45f, t, 130.0f, 230.0f, paint);
  strokeArc(image, c, s.width * 0.45f, t, -50.0f, 50.0f, paint);
  // Bar and dot form an exclamation mark. The bar stops at 0.54 and the dot begins near 0.6, and
  // that gap keeps them apart.
  strokeLine(image, at(s, 0.5f, 0.34f), at(s, 0.5f, 0.54f), t * 1.1f, paint);
  fillCircle(image, at(s, 0.5f, 0.65f), t * 0.65f, paint);
}

void drawPlug(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  fillRoundedRect(image, {s.x + s.width * 0.24f, s.y + s.height * 0.3f, s.width * 0.52f, s.height * 0.34f},
                  s.width * 0.08f, paint);
  float t = s.width * 0.08f;
  // The prongs end at 0.3, the top of the body, and the cord starts at 0.64, its bottom (0.3 +
  // 0.34), so these move together.
  strokeLine(image, at(s, 0.38f, 0.08f), at(s, 0.38f, 0.3f), t, paint);
  strokeLine(image, at(s, 0.62f, 0.08f), at(s, 0.62f, 0.3f), t, paint);
  strokePolyline(image, {at(s, 0.5f, 0.64f), at(s, 0.5f, 0.78f), at(s, 0.3f, 0.92f)}, t, false, paint);
}

void drawShare(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  float r = s.width * 0.13f, t = s.width * 0.07f;
  Vector2 a = at(s, 0.24f, 0.5f), b = at(s, 0.76f, 0.2f), c = at(s, 0.76f, 0.8f);
  // Links go first so that the discs cover their ends.
  strokeLine(image, a, b, t, paint);
  strokeLine(image, a, c, t, paint);
  fillCircle(image, a, r, paint);
  fillCircle(image, b, r, paint);
  fillCircle(image, c, r, paint);
}

}  // namespace art

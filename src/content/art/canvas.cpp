/*
 * Shapes are drawn by measuring the signed distance from a pixel's centre to the shape's edge and
 * turning it into a coverage from 0 to 1. The rectangle, circle, ellipse, arc and line functions
 * give rasterise a bounding box and a distance function, while strokePolyline and fillPolygon run
 * their own loops because they combine many edges per pixel. Both routes end in plot, which takes
 * the colour from paintAt and blends it, or erases. The Image passed in is the only state that
 * changes, so later calls draw over earlier ones.
 */
#include "content/art/canvas.h"

#include <algorithm>
#include <cmath>

#include "content/art/noise.h"

namespace art {

Paint solid(const Color& c) {
  Paint p;
  p.from = p.to = c;
  return p;
}

Paint linearGradient(Vector2 start, Vector2 end, const Color& from, const Color& to) {
  Paint p;
  p.kind = Paint::Kind::Linear;
  p.start = start;
  p.end = end;
  p.from = from;
  p.to = to;
  return p;
}

Paint radialGradient(Vector2 centre, float radius, const Color& inner, const Color& outer) {
  Paint p;
  p.kind = Paint::Kind::Radial;
  p.start = centre;
  // The floor keeps paintAt from dividing by zero; a radius of 0 gives the inner colour at the
  // centre and the outer colour practically everywhere else.
  p.radius = std::max(radius, 1e-3f);
  p.from = inner;
  p.to = outer;
  return p;
}

Paint eraser() {
  Paint p;
  p.erase = true;
  return p;
}

Color mix(const Color& a, const Color& b, float t) {
  // Clamping here is what makes a gradient hold its end colours beyond its ends, since paintAt
  // passes t unclamped.
  t = Mathf::clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color withAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Color shade(const Color& c, float factor) {
  return {Mathf::clamp01(c.r * factor), Mathf::clamp01(c.g * factor), Mathf::clamp01(c.b * factor), c.a};
}

Color paintAt(const Paint& paint, float x, float y) {
  switch (paint.kind) {
    case Paint::Kind::Solid:
      return paint.from;
    case Paint::Kind::Linear: {
      Vector2 d = paint.end - paint.start;
      float len2 = d.x * d.x + d.y * d.y;
      // Projects the point onto the line from start to end. With start (0, 0) and end (10, 0), a
      // point at x = 5 gives 50 / 100 = 0.5 whatever its y. Equal start and end would divide by
      // zero, so that case takes the from colour.
      float t = len2 > 0.0f ? ((x - paint.start.x) * d.x + (y - paint.start.y) * d.y) / len2 : 0.0f;
      return mix(paint.from, paint.to, t);
    }
    case Paint::Kind::Radial: {
      float dx = x - paint.start.x, dy = y - paint.start.y;
      return mix(paint.from, paint.to, std::sqrt(dx * dx + dy * dy) / paint.radius);
    }
  }
  return paint.from;
}

Vector2 polar(Vector2 centre, float radius, float angleDeg) {
  float a = angleDeg * Mathf::Deg2Rad;
  // With y pointing down, -90 degrees is straight up: the sine of -1 subtracts the radius from y.
  return {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
}

Rect squareIn(const Rect& box) {
  float s = std::min(box.width, box.height);
  return {box.x + (box.width - s) * 0.5f, box.y + (box.height - s) * 0.5f, s, s};
}

Rect inset(const Rect& box, float margin) {
  // The size stops at zero but the corner still moves by the margin. A box 10 wide with margin 6
  // becomes 0 wide, which the rectangle functions then skip.
  return {box.x + margin, box.y + margin, std::max(0.0f, box.width - 2 * margin),
          std::max(0.0f, box.height - 2 * margin)};
}

namespace {

// Signed distance (pixels, negative inside) to coverage of one pixel.
inline float coverageOf(float signedDistance) { return Mathf::clamp01(0.5f - signedDistance); }

inline void plot(Image& image, int x, int y, const Paint& paint, float coverage) {
  // Pixels in the grown bounding box that the shape doesn't touch end here, before the cost of
  // working out a colour.
  if (coverage <= 0.0f) return;
  if (paint.erase) {
    image.erase(x, y, coverage);
  } else {
    image.blend(x, y, paintAt(paint, x + 0.5f, y + 0.5f), coverage);
  }
}

// Runs `sdf(px, py)` over the pixels of the box (grown by a pixel for the soft edge).
template <class Sdf>
void rasterise(Image& image, float x0, float y0, float x1, float y1, const Paint& paint, Sdf sdf) {
  // Clipping to the image here lets callers pass shapes that lie partly or wholly outside it; when
  // nothing overlaps, the loop ranges are empty.
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(image.width - 1, static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(image.height - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) plot(image, x, y, paint, coverageOf(sdf(x + 0.5f, y + 0.5f)));
  }
}

float roundedBoxDistance(float px, float py, const Rect& r, float radius) {
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  // A radius over half the shorter side is cut to that half, so a 20 x 10 box with radius 8 is
  // drawn with radius 5, as a capsule.
  radius = Mathf::clamp(radius, 0.0f, std::min(hw, hh));
  float qx = std::fabs(px - (r.x + hw)) - (hw - radius);
  float qy = std::fabs(py - (r.y + hh)) - (hh - radius);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The square root measures points beyond the corner-circle centres, and the min term handles
  // points between them, where both q values are negative. On the right edge of that 20 x 10 box,
  // at mid-height, qx is 5 and qy is 0, so the result is 5 + 0 - 5 = 0, which is half coverage.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float segmentDistance(float px, float py, Vector2 a, Vector2 b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len2 = dx * dx + dy * dy;
  // Clamping t to the segment's ends is what gives lines round ends. A segment of no length falls
  // back to the distance to point a, so it draws as a dot.
  float t = len2 > 0.0f ? Mathf::clamp01(((px - a.x) * dx + (py - a.y) * dy) / len2) : 0.0f;
  float ex = px - (a.x + dx * t), ey = py - (a.y + dy * t);
  return std::sqrt(ex * ex + ey * ey);
}

// Angle of (dx, dy) in degrees in [0, 360), clockwise on screen.
float angleOf(float dx, float dy) {
  float a = std::atan2(dy, dx) * Mathf::Rad2Deg;
  return a < 0.0f ? a + 360.0f : a;
}

bool angleWithin(float angle, float startDeg, float endDeg) {
  float span = endDeg - startDeg;
  if (span >= 360.0f) return true;
  if (span <= 0.0f) return false;
  // Wrapping the difference lets a span cross 0 degrees: from 330 to 390, an angle of 10 gives
  // -320, which wraps to 40 and lies within the span of 60.
  return Mathf::repeat(angle - startDeg, 360.0f) <= span;
}

}  // namespace

void fillImage(Image& image, const Paint& paint) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.set(x, y, toRgba8(paintAt(paint, x + 0.5f, y + 0.5f)));
  }
}

void fillRect(Image& image, const Rect& r, const Paint& paint) {
  fillRoundedRect(image, r, 0.0f, paint);
}

void fillRoundedRect(Image& image, const Rect& r, float radius, const Paint& paint) {
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  rasterise(image, r.x, r.y, r.xMax(), r.yMax(), paint,
            [&](float px, float py) { return roundedBoxDistance(px, py, r, radius); });
}

void strokeRoundedRect(Image& image, const Rect& r, float radius, float thickness, const Paint& paint) {
  if (r.width <= 0.0f || r.height <= 0.0f || thickness <= 0.0f) return;
  float h = thickness * 0.5f;
  rasterise(image, r.x - h, r.y - h, r.xMax() + h, r.yMax() + h, paint, [&](float px, float py) {
    // The absolute value folds inside and outside together, so the stroke straddles the outline
    // with half its thickness on either side. That is why the box passed to rasterise grows by h.
    return std::fabs(roundedBoxDistance(px, py, r, radius)) - h;
  });
}

void fillCircle(Image& image, Vector2 c, float radius, const Paint& paint) {
  if (radius <= 0.0f) return;
  rasterise(image, c.x - radius, c.y - radius, c.x + radius, c.y + radius, paint, [&](float px, float py) {
    float dx = px - c.x, dy = py - c.y;
    return std::sqrt(dx * dx + dy * dy) - radius;
  });
}

void fillEllipse(Image& image, Vector2 c, float rx, float ry, const Paint& paint) {
  if (rx <= 0.0f || ry <= 0.0f) return;
  float scale = std::min(rx, ry);
  rasterise(image, c.x - rx, c.y - ry, c.x + rx, c.y + ry, paint, [&](float px, float py) {
    float nx = (px - c.x) / rx, ny = (py - c.y) / ry;
    // An approximate distance, exact only for a circle. It is scaled by the smaller radius, so the
    // edge is softer at the tips of a long ellipse: with radii 20 and 5, a point 1 pixel past the
    // long tip measures 0.25, not 1.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * scale;
  });
}

void strokeCircle(Image& image, Vector2 c, float radius, float thickness, const Paint& paint) {
  strokeArc(image, c, radius, thickness, 0.0f, 360.0f, paint);
}

void strokeArc(Image& image, Vector2 c, float radius, float thickness, float startDeg, float endDeg,
               const Paint& paint) {
  if (radius <= 0.0f || thickness <= 0.0f) return;
  float h = thickness * 0.5f, outer = radius + h;
  // The centres of the round ends. Pixels outside the angular span are measured to the nearer of
  // these two, and a full circle never reaches that branch.
  Vector2 capA = polar(c, radius, startDeg), capB = polar(c, radius, endDeg);
  rasterise(image, c.x - outer, c.y - outer, c.x + outer, c.y + outer, paint, [&](float px, float py) {
    float dx = px - c.x, dy = py - c.y;
    if (angleWithin(angleOf(dx, dy), startDeg, endDeg)) {
      return std::fabs(std::sqrt(dx * dx + dy * dy) - radius) - h;
    }
    float da = std::hypot(px - capA.x, py - capA.y), db = std::hypot(px - capB.x, py - capB.y);
    return std::min(da, db) - h;
  });
}

void fillSector(Image& image, Vector2 c, float radius, float startDeg, float endDeg, const Paint& paint) {
  if (radius <= 0.0f) return;
  // A full turn goes to fillCircle because the outline below would leave a seam, with its two
  // straight sides lying on each other from the centre to the rim.
  if (endDeg - startDeg >= 360.0f) {
    fillCircle(image, c, radius, paint);
    return;
  }
  std::vector<Vector2> outline{c};
  // One step per 4 degrees or so, and at least 4, keeps the arc looking round: a 44 degree slice
  // gets 11 steps and 12 points on the rim.
  int steps = std::max(4, static_cast<int>((endDeg - startDeg) / 4.0f));
  for (int i = 0; i <= steps; ++i) outline.push_back(polar(c, radius, startDeg + (endDeg - startDeg) * i / steps));
  fillPolygon(image, outline, paint);
}

void strokeLine(Image& image, Vector2 a, Vector2 b, float thickness, const Paint& paint) {
  if (thickness <= 0.0f) return;
  float h = thickness * 0.5f;
  rasterise(image, std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
            std::max(a.y, b.y) + h, paint,
            [&](float px, float py) { return segmentDistance(px, py, a, b) - h; });
}

void strokePolyline(Image& image, const std::vector<Vector2>& points, float thickness, bool closed,
                    const Paint& paint) {
  if (points.empty() || thickness <= 0.0f || image.empty()) return;
  float h = thickness * 0.5f;
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const Vector2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  int bx0 = std::max(0, static_cast<int>(std::floor(x0 - h)) - 1);
  int by0 = std::max(0, static_cast<int>(std::floor(y0 - h)) - 1);
  int bx1 = std::min(image.width - 1, static_cast<int>(std::ceil(x1 + h)) + 1);
  int by1 = std::min(image.height - 1, static_cast<int>(std::ceil(y1 + h)) + 1);
  // A line wholly outside the image must stop here, because the mask's size is worked out from
  // these bounds and would come out negative.
  if (bx1 < bx0 || by1 < by0) return;
  int mw = bx1 - bx0 + 1;
  // Coverage is gathered here first and painted once at the end, so a translucent line is no
  // darker where its segments overlap. The mask covers just the clipped bounding box, hence the
  // by0 and bx0 offsets when indexing it.
  std::vector<float> mask(static_cast<size_t>(mw) * (by1 - by0 + 1), 0.0f);
  size_t n = points.size();
  size_t segments = closed ? n : n - 1;
  // A single point becomes one segment from the point to itself, drawn as a round dot even when
  // the line is not closed.
  if (n == 1) segments = 1;
  for (size_t s = 0; s < segments; ++s) {
    // The modulo joins the last point back to the first when the line is closed.
    Vector2 a = points[s], b = points[(s + 1) % n];
    int sx0 = std::max(bx0, static_cast<int>(std::floor(std::min(a.x, b.x) - h)) - 1);
    int sy0 = std::max(by0, static_cast<int>(std::floor(std::min(a.y, b.y) - h)) - 1);
    int sx1 = std::min(bx1, static_cast<int>(std::ceil(std::max(a.x, b.x) + h)) + 1);
    int sy1 = std::min(by1, static_cast<int>(std::ceil(std::max(a.y, b.y) + h)) + 1);
    for (int y = sy0; y <= sy1; ++y) {
      for (int x = sx0; x <= sx1; ++x) {
        float c = coverageOf(segmentDistance(x + 0.5f, y + 0.5f, a, b) - h);
        float& m = mask[static_cast<size_t>(y - by0) * mw + (x - bx0)];
        // Keeping the maximum rather than the sum stops coverage from building up at joints.
        m = std::max(m, c);
      }
    }
  }
  for (int y = by0; y <= by1; ++y) {
    for (int x = bx0; x <= bx1; ++x) plot(image, x, y, paint, mask[static_cast<size_t>(y - by0) * mw + (x - bx0)]);
  }
}

void fillPolygon(Image& image, const std::vector<Vector2>& points, const Paint& paint) {
  if (points.size() < 3 || image.empty()) return;
  float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
  for (const Vector2& p : points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  int ix1 = std::min(image.width - 1, static_cast<int>(std::ceil(x1)) + 1);
  int iy1 = std::min(image.height - 1, static_cast<int>(std::ceil(y1)) + 1);
  size_t n = points.size();
  // Per row, only the edges within a pixel of it can decide a pixel's inside test or its
  // soft edge, so each pixel looks at a handful of edges however long the outline is.
  std::vector<size_t> near;
  std::vector<float> crossings;
  for (int y = iy0; y <= iy1; ++y) {
    float py = y + 0.5f;
    near.clear();
    crossings.clear();
    // Edge i runs from point i back to the point before it. The near list stores i alone, so the
    // lookup further down has to pair the points in the same way.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Vector2& a = points[i];
      const Vector2& b = points[j];
      if (std::min(a.y, b.y) - 1.0f <= py && std::max(a.y, b.y) + 1.0f >= py) near.push_back(i);
      // Comparing strictly on one side counts a vertex lying exactly on the row once for an edge
      // passing through it, and leaves out level edges, so the division by b.y - a.y never meets
      // zero.
      if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(crossings.begin(), crossings.end());
    size_t next = 0;
    bool inside = false;
    for (int x = ix0; x <= ix1; ++x) {
      float px = x + 0.5f;
      // Each crossing passed flips the inside state, which is the even-odd rule. Crossings left of
      // the image are used up at the first pixel, so clipping doesn't upset the state.
      while (next < crossings.size() && crossings[next] <= px) {
        inside = !inside;
        ++next;
      }
      float best = 1e30f;
      for (size_t i : near) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + n - 1) % n];
        if (px < std::min(a.x, b.x) - 1.0f || px > std::max(a.x, b.x) + 1.0f) continue;
        best = std::min(best, segmentDistance(px, py, a, b));
      }
      // The distance is capped at 1, so a pixel with no edge nearby is fully in or fully out. At
      // 0.25 from an edge, coverage is 0.75 on the inside and 0.25 on the outside.
      float coverage = inside ? coverageOf(-std::min(best, 1.0f)) : coverageOf(std::min(best, 1.0f));
      plot(image, x, y, paint, coverage);
    }
  }
}

void addNoise(Image& image, const Rect& r, float amount, uint32_t seed) {
  int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
  int x1 = std::min(image.width, static_cast<int>(std::ceil(r.xMax())));
  int y1 = std::min(image.height, static_cast<int>(std::ceil(r.yMax())));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The top 24 bits of the hash become a value from -1 to 1, then a shift in colour levels: an
      // amount of 0.05 moves a pixel by at most 12.75. The shift depends on position and seed
      // alone.
      float n = (static_cast<float>(hash2(x, y, seed) >> 8) / 16777215.0f * 2.0f - 1.0f) * amount * 255.0f;
      uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
      // The same shift goes to red, green and blue, so brightness changes rather than hue. The
      // clamp comes before the cast because a value outside 0 to 255 doesn't fit a byte.
      for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(Mathf::clamp(p[k] + n, 0.0f, 255.0f));
    }
  }
}

}  // namespace art

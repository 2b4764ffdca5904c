#pragma once
// The 2D drawing kit of the generated art: anti-aliased shapes blended source-over into an
// Image. Coordinates are in pixels, x right and y down, with pixel (i, j) covering the square
// [i, i + 1) x [j, j + 1); angles are in degrees, 0 pointing right and growing clockwise on
// screen (because y points down).
#include <cstdint>
#include <vector>

#include "content/art/image.h"
#include "platform/core/math.h"

namespace art {

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color from = Color::white();  // the solid colour, or the gradient's start (centre)
  Color to = Color::white();    // the gradient's end (rim)
  Vector2 start{}, end{};       // linear: from start to end; radial: centre in start
  float radius = 1.0f;          // radial only
  bool erase = false;           // cut the shape out of what is there instead of painting it
};

Paint solid(const Color& c);
Paint linearGradient(Vector2 start, Vector2 end, const Color& from, const Color& to);
Paint radialGradient(Vector2 centre, float radius, const Color& inner, const Color& outer);
Paint eraser();
Color paintAt(const Paint& paint, float x, float y);
Color mix(const Color& a, const Color& b, float t);
Color withAlpha(const Color& c, float alpha);
Color shade(const Color& c, float factor);  // scales rgb, keeps alpha
// 0xRRGGBB
constexpr Color hex(uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// Replaces every pixel (no blending).
void fillImage(Image& image, const Paint& paint);

void fillRect(Image& image, const Rect& r, const Paint& paint);
void fillRoundedRect(Image& image, const Rect& r, float radius, const Paint& paint);
void strokeRoundedRect(Image& image, const Rect& r, float radius, float thickness, const Paint& paint);
void fillCircle(Image& image, Vector2 centre, float radius, const Paint& paint);
void fillEllipse(Image& image, Vector2 centre, float radiusX, float radiusY, const Paint& paint);
// A ring of the given thickness centred on the circle of `radius`.
void strokeCircle(Image& image, Vector2 centre, float radius, float thickness, const Paint& paint);
// Part of a ring from startDeg clockwise to endDeg, with round ends.
void strokeArc(Image& image, Vector2 centre, float radius, float thickness, float startDeg,
               float endDeg, const Paint& paint);
// A pie slice from startDeg clockwise to endDeg.
void fillSector(Image& image, Vector2 centre, float radius, float startDeg, float endDeg,
                const Paint& paint);
void strokeLine(Image& image, Vector2 a, Vector2 b, float thickness, const Paint& paint);
// Joined segments drawn as one shape, so overlapping joints are not blended twice.
void strokePolyline(Image& image, const std::vector<Vector2>& points, float thickness, bool closed,
                    const Paint& paint);
// Even-odd fill of a simple or self-crossing outline.
void fillPolygon(Image& image, const std::vector<Vector2>& points, const Paint& paint);

// Brightness jitter of +-amount on the rgb of every pixel in r (alpha untouched).
void addNoise(Image& image, const Rect& r, float amount, uint32_t seed);

// Point on a circle at angleDeg (clockwise from right, screen space).
Vector2 polar(Vector2 centre, float radius, float angleDeg);
// Largest square centred in box.
Rect squareIn(const Rect& box);
// box shrunk by `margin` on every side (grown when negative).
Rect inset(const Rect& box, float margin);

}  // namespace art

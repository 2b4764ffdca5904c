/*
 * Builds symbols from filled polygons, strokes and arcs painted straight onto the image. All the
 * box-based ones but the chevron first reduce the box to a square and place their points as
 * fractions of it, so one set of numbers serves every size; the round ones take a centre and
 * radius in pixels. Angles are in degrees, 0 to the right and growing clockwise, so -90 is up.
 * Nothing is kept between calls, and later shapes cover earlier ones, so the order inside a symbol
 * matters.
 */
#include "content/art/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
// Point at (u, v) in [0, 1] of a box.
Vector2 at(const Rect& b, float u, float v) { return {b.x + u * b.width, b.y + v * b.height}; }

// Mirrors/rotates unit-square coordinates so shapes drawn pointing right can point any way.
Vector2 oriented(const Rect& b, float u, float v, Direction d) {
  // The arrow tip (0.95, 0.5) goes to (0.05, 0.5) for Left, (0.5, 0.95) for Down and (0.5, 0.05)
  // for Up. Left and Down are reflections, not turns, so a shape that isn't symmetric about v =
  // 0.5 would come out mirrored.
  switch (d) {
    case Direction::Right: return at(b, u, v);
    case Direction::Left: return at(b, 1 - u, v);
    case Direction::Down: return at(b, v, u);
    case Direction::Up: return at(b, v, 1 - u);
  }
  // Reached only by a value outside the enumerators, which is treated as Right.
  return at(b, u, v);
}
}  // namespace

void drawArrow(Image& image, const Rect& box, Direction dir, const Paint& paint) {
  Rect s = squareIn(box);
  const float pts[][2] = {{0.05f, 0.38f}, {0.5f, 0.38f}, {0.5f, 0.12f}, {0.95f, 0.5f},
                          {0.5f, 0.88f},  {0.5f, 0.62f}, {0.05f, 0.62f}};
  std::vector<Vector2> outline;
  for (const auto& p : pts) outline.push_back(oriented(s, p[0], p[1], dir));
  fillPolygon(image, outline, paint);
}

void drawChevron(Image& image, const Rect& box, Direction dir, float thickness, const Paint& paint) {
  float h = thickness * 0.5f;
  // The ends lie on the box's edges, so it is shrunk by half the stroke to make room for the
  // line's width. No square is taken here: the chevron stretches with its box.
  Rect b = inset(box, h);
  strokePolyline(image, {oriented(b, 0.2f, 0.0f, dir), oriented(b, 0.8f, 0.5f, dir), oriented(b, 0.2f, 1.0f, dir)},
                 thickness, false, paint);
}

void drawPauseBars(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  // In a 100-pixel square the bars cover x 16..42 and 58..84, which leaves equal margins of 16 at
  // both sides.
  float w = s.width * 0.26f, r = w * 0.3f;
  fillRoundedRect(image, {s.x + s.width * 0.16f, s.y + s.height * 0.1f, w, s.height * 0.8f}, r, paint);
  fillRoundedRect(image, {s.x + s.width * 0.58f, s.y + s.height * 0.1f, w, s.height * 0.8f}, r, paint);
}

void drawPlayTriangle(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  fillPolygon(image, {at(s, 0.2f, 0.08f), at(s, 0.92f, 0.5f), at(s, 0.2f, 0.92f)}, paint);
}

void drawCross(Image& image, const Rect& box, float thickness, const Paint& paint) {
  // The strokes run corner to corner, so the square gives up half the thickness on each side
  // first; the plus and the tick do the same.
  Rect s = inset(squareIn(box), thickness * 0.5f);
  strokeLine(image, at(s, 0, 0), at(s, 1, 1), thickness, paint);
  strokeLine(image, at(s, 1, 0), at(s, 0, 1), thickness, paint);
}

void drawPlus(Image& image, const Rect& box, float thickness, const Paint& paint) {
  Rect s = inset(squareIn(box), thickness * 0.5f);
  strokeLine(image, at(s, 0.5f, 0), at(s, 0.5f, 1), thickness, paint);
  strokeLine(image, at(s, 0, 0.5f), at(s, 1, 0.5f), thickness, paint);
}

void drawTick(Image& image, const Rect& box, float thickness, const Paint& paint) {
  Rect s = inset(squareIn(box), thickness * 0.5f);
  strokePolyline(image, {at(s, 0.0f, 0.55f), at(s, 0.38f, 0.9f), at(s, 1.0f, 0.12f)}, thickness, false, paint);
}

void drawStar(Image& image, Vector2 c, float radius, const Paint& paint) {
  std::vector<Vector2> outline;
  for (int i = 0; i < 10; ++i) {
    // Even steps are tips and odd ones the notches between them, 36 degrees apart; starting at -90
    // puts the first tip at the top.
    float r = (i % 2 == 0) ? radius : radius * 0.45f;
    outline.push_back(polar(c, r, -90.0f + i * 36.0f));
  }
  fillPolygon(image, outline, paint);
}

void drawPadlock(Image& image, const Rect& box, const Color& body, const Color& shackle) {
  Rect s = squareIn(box);
  float t = s.width * 0.11f;
  // The arc is the upper half circle and ends at u = 0.5 -/+ 0.22, which is where the two straight
  // legs below take over.
  strokeArc(image, at(s, 0.5f, 0.4f), s.width * 0.22f, t, 180.0f, 360.0f, solid(shackle));
  strokeLine(image, at(s, 0.28f, 0.4f), at(s, 0.28f, 0.5f), t, solid(shackle));
  strokeLine(image, at(s, 0.72f, 0.4f), at(s, 0.72f, 0.5f), t, solid(shackle));
  Rect bodyRect{s.x + s.width * 0.16f, s.y + s.height * 0.46f, s.width * 0.68f, s.height * 0.48f};
  // Painted after the shackle, since the body starts at v 0.46 and has to hide the leg ends at
  // 0.5.
  fillRoundedRect(image, bodyRect, s.width * 0.08f,
                  linearGradient({0, bodyRect.y}, {0, bodyRect.yMax()}, shade(body, 1.25f), shade(body, 0.8f)));
  Color hole = shade(body, 0.35f);
  fillCircle(image, at(s, 0.5f, 0.64f), s.width * 0.07f, solid(hole));
  fillPolygon(image, {at(s, 0.47f, 0.66f), at(s, 0.53f, 0.66f), at(s, 0.55f, 0.82f), at(s, 0.45f, 0.82f)}, solid(hole));
}

void drawCircularArrow(Image& image, Vector2 c, float radius, float thickness, const Paint& paint) {
  // The sweep of 280 degrees leaves an 80-degree gap, into which the head points.
  strokeArc(image, c, radius, thickness, -60.0f, 220.0f, paint);
  // Head at the arc's start, pointing along the direction of travel (anticlockwise on screen).
  Vector2 tip = polar(c, radius, -60.0f);
  // The head reaches 1.6 x thickness to either side of the arc's centre line, so the symbol
  // extends beyond `radius` by a little more than that; callers need to leave room for it.
  float head = thickness * 1.6f;
  float a = -60.0f * Mathf::Deg2Rad;
  Vector2 tangent{std::sin(a), -std::cos(a)};  // along decreasing angle
  Vector2 normal{std::cos(a), std::sin(a)};
  fillPolygon(image, {tip + tangent * head * 1.1f, tip + normal * head - tangent * head * 0.3f,
                      tip - normal * head - tangent * head * 0.3f},
              paint);
}

void drawHome(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  // The doorway is a notch in the outline, so whatever lies behind the icon shows through it.
  fillPolygon(image, {at(s, 0.5f, 0.06f), at(s, 0.96f, 0.48f), at(s, 0.84f, 0.48f), at(s, 0.84f, 0.94f),
                      at(s, 0.6f, 0.94f), at(s, 0.6f, 0.66f), at(s, 0.4f, 0.66f), at(s, 0.4f, 0.94f),
                      at(s, 0.16f, 0.94f), at(s, 0.16f, 0.48f), at(s, 0.04f, 0.48f)},
              paint);
}

void drawGear(Image& image, Vector2 c, float radius, const Paint& paint) {
  std::vector<Vector2> outline;
  const int teeth = 8;
  for (int i = 0; i < teeth; ++i) {
    // Each tooth takes 45 degrees: its foot spans a - 20 to a + 20 and its tip a - 11 to a + 11,
    // which leaves 5 degrees of root before the next foot.
    float a = i * 360.0f / teeth;
    outline.push_back(polar(c, radius * 0.74f, a - 20.0f));
    outline.push_back(polar(c, radius, a - 11.0f));
    outline.push_back(polar(c, radius, a + 11.0f));
    outline.push_back(polar(c, radius * 0.74f, a + 20.0f));
  }
  fillPolygon(image, outline, paint);
  // With an erasing paint the whole gear, hub included, is already cut out of the picture.
  if (paint.erase) return;
  // The hub is cut through to transparency, taking with it anything painted there before the gear.
  fillCircle(image, c, radius * 0.3f, eraser());
}

void drawSpeaker(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  fillPolygon(image, {at(s, 0.06f, 0.36f), at(s, 0.24f, 0.36f), at(s, 0.48f, 0.12f), at(s, 0.48f, 0.88f),
                      at(s, 0.24f, 0.64f), at(s, 0.06f, 0.64f)},
              paint);
  float t = s.width * 0.07f;
  // Both waves are centred on the cone's mouth and open 45 degrees above and below the horizontal.
  strokeArc(image, at(s, 0.48f, 0.5f), s.width * 0.18f, t, -45.0f, 45.0f, paint);
  strokeArc(image, at(s, 0.48f, 0.5f), s.width * 0.34f, t, -45.0f, 45.0f, paint);
}

void drawMusicNote(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  float t = s.width * 0.08f;
  fillEllipse(image, at(s, 0.28f, 0.78f), s.width * 0.14f, s.width * 0.11f, paint);
  fillEllipse(image, at(s, 0.74f, 0.68f), s.width * 0.14f, s.width * 0.11f, paint);
  // A stem stands 0.12 right of its note head's centre, just inside the head's 0.14 radius, and
  // its outer edge lines up with the end of the beam.
  strokeLine(image, at(s, 0.4f, 0.78f), at(s, 0.4f, 0.14f), t, paint);
  strokeLine(image, at(s, 0.86f, 0.68f), at(s, 0.86f, 0.06f), t, paint);
  fillPolygon(image, {at(s, 0.36f, 0.1f), at(s, 0.9f, 0.0f), at(s, 0.9f, 0.16f), at(s, 0.36f, 0.26f)}, paint);
}

void drawSteeringWheel(Image& image, Vector2 c, float radius, const Paint& paint) {
  float t = radius * 0.2f;
  // The stroke is centred on its radius, so half the thickness is taken off to keep the rim's
  // outer edge at `radius`.
  strokeCircle(image, c, radius - t * 0.5f, t, paint);
  fillCircle(image, c, radius * 0.22f, paint);
  strokeLine(image, c, polar(c, radius - t, 180.0f), t * 0.9f, paint);
  strokeLine(image, c, polar(c, radius - t, 0.0f), t * 0.9f, paint);
  strokeLine(image, c, polar(c, radius - t, 90.0f), t * 0.9f, paint);
}

void drawPhoneVibrate(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  Rect phone{s.x + s.width * 0.32f, s.y + s.height * 0.08f, s.width * 0.36f, s.height * 0.84f};
  fillRoundedRect(image, phone, s.width * 0.06f, paint);
  // The screen is erased, not painted, so only a frame remains; this also clears what was
  // underneath.
  fillRoundedRect(image, inset(phone, s.width * 0.05f), s.width * 0.02f, eraser());
  float t = s.width * 0.05f;
  for (float side : {-1.0f, 1.0f}) {
    // `side` mirrors the zigzag: it swings between u 0.2 and 0.14 on the left, 0.8 and 0.86 on the
    // right, clear of the phone at 0.32..0.68.
    float x = 0.5f + side * 0.3f;
    strokePolyline(image, {at(s, x, 0.3f), at(s, x + side * 0.06f, 0.4f), at(s, x, 0.5f),
                           at(s, x + side * 0.06f, 0.6f), at(s, x, 0.7f)},
                   t, false, paint);
  }
}

void drawStopwatch(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  Vector2 c = at(s, 0.5f, 0.57f);
  float r = s.width * 0.37f, t = s.width * 0.09f;
  strokeCircle(image, c, r, t, paint);
  fillRect(image, {s.x + s.width * 0.42f, s.y + s.height * 0.04f, s.width * 0.16f, s.height * 0.1f}, paint);
  // Joins the crown, which ends at v 0.14, to the ring, whose outer edge is at 0.57 - 0.37 - 0.045
  // = 0.155.
  strokeLine(image, at(s, 0.5f, 0.12f), at(s, 0.5f, 0.2f), t * 0.8f, paint);
  strokeLine(image, c, polar(c, r * 0.65f, -60.0f), t * 0.8f, paint);
  fillCircle(image, c, t * 0.7f, paint);
}

void drawSpeedometer(Image& image, const Rect& box, const Paint& paint) {
  Rect s = squareIn(box);
  Vector2 c = at(s, 0.5f, 0.62f);
  float r = s.width * 0.42f, t = s.width * 0.1f;
  strokeArc(image, c, r, t, 180.0f, 360.0f, paint);
  // Five ticks, 45 degrees apart, include both ends of the half circle.
  for (int i = 0; i <= 4; ++i) {
    float a = 180.0f + i * 45.0f;
    strokeLine(image, polar(c, r * 0.62f, a), polar(c, r * 0.78f, a), t * 0.45f, paint);
  }
  // At -35 degrees the needle stands 145 degrees into the 180-degree scale, about four fifths of
  // full.
  strokeLine(image, c, polar(c, r * 0.7f, -35.0f), t * 0.7f, paint);
  fillCircle(image, c, t * 0.8f, paint);
}

}  // namespace art

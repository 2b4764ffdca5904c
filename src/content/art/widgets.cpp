/*
 * Paints controls by stacking translucent and gradient shapes, from the shadow at the back to the
 * gloss on top. A rectangular button reserves a strip at its foot for the shadow, and the painter
 * and the content layout take that strip from the same depth function, so labels move together
 * with the face. Colours derive from one base colour, and the pressed state swaps the shading and
 * leaves out the highlight.
 */
#include "content/art/widgets.h"

#include <algorithm>
#include <cmath>

#include "content/art/icons.h"

namespace art {

// A height of 48 gives 2.4, rounded to 2; the minimum of 1 keeps the press visible on tiny
// buttons.
float pressDepth(float height) { return std::max(1.0f, std::round(height * 0.05f)); }

// The face has the same size in both states. At height 60 it is 57 tall, and pressing moves it
// down 3 to meet the foot of r.
Rect buttonContent(const Rect& r, bool pressed) {
  float shadow = pressDepth(r.height);
  Rect face{r.x, r.y, r.width, r.height - shadow};
  if (pressed) face.y += shadow;
  return face;
}

void drawButtonFace(Image& image, const Rect& r, float radius, const Color& base, bool pressed) {
  float depth = pressDepth(r.height);
  Rect face = buttonContent(r, pressed);
  if (!pressed) {
    // Same size as the face but lower by the depth, so only a strip below the face stays visible.
    Rect shadow{r.x, r.y + depth, r.width, r.height - depth};
    fillRoundedRect(image, shadow, radius, solid(withAlpha(shade(base, 0.35f), base.a)));
  }
  Color top = pressed ? shade(base, 0.8f) : mix(base, Color::white(), 0.35f);
  Color bottom = pressed ? shade(base, 0.65f) : shade(base, 0.85f);
  fillRoundedRect(image, face, radius, linearGradient({0, face.y}, {0, face.yMax()}, top, bottom));
  // The inset is half the stroke width, and the radius shrinks with it to keep the corners
  // concentric.
  strokeRoundedRect(image, inset(face, 0.75f), std::max(0.0f, radius - 0.75f), 1.5f,
                    solid(withAlpha(shade(base, 0.5f), 0.8f * base.a)));
  if (!pressed) {
    Rect gloss{face.x + 3, face.y + 2, face.width - 6, face.height * 0.42f};
    fillRoundedRect(image, gloss, std::max(0.0f, radius - 2),
                    linearGradient({0, gloss.y}, {0, gloss.yMax()}, withAlpha(Color::white(), 0.35f),
                                   withAlpha(Color::white(), 0.04f)));
  }
}

void drawRoundButton(Image& image, const Color& base, bool pressed) {
  float s = static_cast<float>(std::min(image.width, image.height));
  Vector2 c{image.width * 0.5f, image.height * 0.5f};
  float r = s * 0.5f - 1.0f;
  fillCircle(image, {c.x, c.y + 1.5f}, r, solid(withAlpha(Color::black(), 0.35f)));
  fillCircle(image, c, r - 1.0f, linearGradient({0, c.y - r}, {0, c.y + r}, hex(0xE8ECF2), hex(0x59627A)));
  // On a 100 pixel image r is 49, the metal disc 48 and the coloured disc about 41, leaving a ring
  // of nearly 7 pixels.
  float inner = r * 0.84f;
  Color top = pressed ? shade(base, 0.7f) : mix(base, Color::white(), 0.3f);
  // When pressed the gradient turns over, darker at the top, which makes the disc look hollow.
  Color bottom = pressed ? shade(base, 0.95f) : shade(base, 0.7f);
  fillCircle(image, c, inner, linearGradient({0, c.y - inner}, {0, c.y + inner}, top, bottom));
  if (!pressed) {
    fillEllipse(image, {c.x, c.y - inner * 0.45f}, inner * 0.7f, inner * 0.4f,
                linearGradient({0, c.y - inner}, {0, c.y}, withAlpha(Color::white(), 0.4f),
                               withAlpha(Color::white(), 0.02f)));
  } else {
    strokeCircle(image, c, inner - 2.0f, 4.0f, solid(withAlpha(Color::black(), 0.25f)));
  }
}

void drawPanel(Image& image, const Rect& r, float radius, const Color& tint) {
  fillRoundedRect(image, r, radius,
                  linearGradient({0, r.y}, {0, r.yMax()}, mix(tint, Color::white(), 0.12f), shade(tint, 0.7f)));
  // The rim's opacity scales with the tint's, so a fainter panel gets a fainter rim.
  strokeRoundedRect(image, inset(r, 1.5f), radius - 1.5f, 2.0f, solid(withAlpha(palette::silver, 0.55f * tint.a)));
}

}  // namespace art

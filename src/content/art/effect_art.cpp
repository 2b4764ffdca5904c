// Wheels, pick-up sprites, particles and skid marks. Particles are white so the effects can
// tint them; their edges fade to nothing.
#include <cmath>

#include "content/art/generators.h"
#include "content/art/icons.h"
#include "content/art/noise.h"
#include "content/art/widgets.h"

namespace art {

// The unnamed parameter is ignored. Parts are layered from the tyre inwards, each later one
// covering the middle of those before it.
Image makeWheel(int w, int h, int) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f;
  fillCircle(img, c, r, solid(hex(0x151515)));
  for (int i = 0; i < 24; ++i) strokeLine(img, polar(c, r * 0.82f, i * 15.0f), polar(c, r * 0.98f, i * 15.0f), 1.5f, solid(hex(0x262626)));
  fillCircle(img, c, r * 0.66f, radialGradient(c, r * 0.66f, hex(0xE0E4EA), hex(0x8A929E)));
  // Five spokes: a turning wheel must look like one.
  for (int i = 0; i < 5; ++i) {
    // The first spoke points straight up and the others follow every 72 degrees.
    float a = -90.0f + i * 72.0f;
    fillPolygon(img, {polar(c, r * 0.2f, a - 30), polar(c, r * 0.62f, a - 9), polar(c, r * 0.62f, a + 9), polar(c, r * 0.2f, a + 30)},
                solid(hex(0xF2F4F8)));
    // The dark opening is 44 degrees wide and centred on a + 36, halfway to the next spoke. Its
    // point reaches the wheel's centre, which the hub drawn after the loop hides.
    fillSector(img, c, r * 0.6f, a + 14, a + 58, solid(hex(0x2A2E36)));
  }
  fillCircle(img, c, r * 0.16f, solid(hex(0x5A626E)));
  fillCircle(img, c, r * 0.06f, solid(hex(0xC8CCD2)));
  return img;
}

Image makePickupSprite(int w, int h, int kind) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f;
  // Kind 0 is the blue bottle, 1 the red one and 2 the coin. Any other kind would give a red
  // bottle with a gold glow.
  Color glow = kind == 0 ? palette::electric : kind == 1 ? hex(0xFF3A2A) : palette::gold;
  fillCircle(img, c, r, radialGradient(c, r, withAlpha(glow, 0.6f), withAlpha(glow, 0.0f)));
  if (kind == 2) {
    drawCoin(img, c, r * 0.62f);
    return img;
  }
  // A nitro bottle: body, neck and a flame badge.
  Rect body{c.x - r * 0.3f, c.y - r * 0.35f, r * 0.6f, r * 1.05f};
  Color metal = kind == 0 ? hex(0x1E5AD8) : hex(0xD8261E);
  // The gradient's two points differ only in x, so the shading runs across the bottle, light on
  // the left and dark on the right, and looks round.
  fillRoundedRect(img, body, r * 0.18f, linearGradient({body.x, 0}, {body.xMax(), 0}, mix(metal, Color::white(), 0.45f), shade(metal, 0.6f)));
  // The neck ends at 0.33 r above the centre and the body starts at 0.35 r, a small overlap that
  // leaves no gap between them.
  fillRect(img, {c.x - r * 0.1f, c.y - r * 0.55f, r * 0.2f, r * 0.22f}, solid(palette::silver));
  fillRect(img, {c.x - r * 0.18f, c.y - r * 0.62f, r * 0.36f, r * 0.1f}, solid(hex(0x6A7280)));
  drawNitroFlame(img, inset(body, r * 0.1f), Color::white(), kind == 0 ? palette::electric : palette::gold);
  return img;
}

Image makeParticle(int w, int h, int kind) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f;
  // The clear end is white with zero alpha, not transparent black, so a fade changes only the
  // alpha and gets no grey fringe.
  Color white = Color::white(), clear = withAlpha(Color::white(), 0.0f);
  switch (kind) {
    case 0:  // glow
      fillCircle(img, c, r, radialGradient(c, r, white, clear));
      break;
    case 1:  // ray: a tall soft streak
      // The gradient's radius is the full r while the ellipse is only 0.12 r wide to each side, so
      // the streak fades along its length, not across it.
      fillEllipse(img, c, r * 0.12f, r, radialGradient(c, r, white, clear));
      fillEllipse(img, c, r * 0.05f, r * 0.8f, solid(withAlpha(white, 0.8f)));
      break;
    case 2:  // sparkle: a four-pointed star with a soft core
      fillCircle(img, c, r * 0.5f, radialGradient(c, r * 0.5f, withAlpha(white, 0.8f), clear));
      fillPolygon(img, {{c.x, c.y - r}, {c.x + r * 0.12f, c.y - r * 0.12f}, {c.x + r, c.y}, {c.x + r * 0.12f, c.y + r * 0.12f},
                        {c.x, c.y + r}, {c.x - r * 0.12f, c.y + r * 0.12f}, {c.x - r, c.y}, {c.x - r * 0.12f, c.y - r * 0.12f}},
                  radialGradient(c, r, white, withAlpha(white, 0.1f)));
      break;
    case 3:  // ring
      strokeCircle(img, c, r * 0.78f, r * 0.16f, solid(withAlpha(white, 0.9f)));
      // The halo shares the ring's centre line: the ring covers 0.70 r to 0.86 r and the halo 0.60
      // r to 0.96 r.
      strokeCircle(img, c, r * 0.78f, r * 0.36f, solid(withAlpha(white, 0.25f)));
      break;
    case 4:  // blast: a hot core with rays
      for (int i = 0; i < 12; ++i) {
        // Odd rays are turned 9 degrees further and are shorter, so the burst looks uneven: ray 1
        // points to 39 degrees and reaches 0.7 r.
        float a = i * 30.0f + (i % 2) * 9.0f;
        fillPolygon(img, {polar(c, r * 0.1f, a - 8), polar(c, r * (i % 2 ? 0.7f : 0.98f), a), polar(c, r * 0.1f, a + 8)},
                    radialGradient(c, r, white, clear));
      }
      fillCircle(img, c, r * 0.45f, radialGradient(c, r * 0.45f, white, clear));
      break;
    case 5:  // spark: a short bright dash
      fillEllipse(img, c, r * 0.9f, r * 0.16f, radialGradient(c, r * 0.9f, white, clear));
      break;
    default: {  // smoke: a soft lumpy puff
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          float dx = (x + 0.5f - c.x) / r, dy = (y + 0.5f - c.y) / r;
          float d = std::sqrt(dx * dx + dy * dy);
          float n = tileNoise(x * 6.0f / w, y * 6.0f / h, 6, 291);
          // Noise alters how fast the puff fades with distance, which makes its outline lumpy.
          // Where n is 0 the alpha reaches zero at d = 0.91, and a higher n carries it further
          // out.
          float a = Mathf::clamp01(1.0f - d * (1.1f - 0.4f * n)) * 0.8f;
          img.set(x, y, toRgba8({0.9f, 0.9f, 0.9f, a}));
        }
      }
      break;
    }
  }
  return img;
}

Image makeSkidMark(int w, int h, int) {
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float u = (x + 0.5f) / w;
      // Alpha climbs over the outer sixth of each side: at u = 1/12 it is half, and from 1/6 to
      // 5/6 it is full.
      float edge = Mathf::clamp01(std::min(u, 1.0f - u) * 6.0f);
      // Integer division splits the width into six strips, and strips 1, 3 and 5 are the fainter
      // ones. At w = 60, columns 10 to 19 are the first of them.
      bool groove = (x * 6 / w) % 2 == 1;
      float n = tileNoise(x * 4.0f / w, y * 8.0f / h, 8, 301);
      float a = edge * (groove ? 0.45f : 0.75f) * (0.6f + 0.4f * n);
      img.set(x, y, toRgba8({0.05f, 0.05f, 0.05f, a}));
    }
  }
  return img;
}

Image makeBlobShadow(int w, int h, int) {
  // Solid most of the way out, fading over the rim: the rim is what shows beside a car.
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      // Full up to 0.75 of the radius, then falling to zero at the rim; the clamp also clears the
      // corners, where r is above 1.
      float a = Mathf::clamp01((1.0f - r) / 0.25f);
      // The cubic eases both ends of the fade so that no hard line shows. An a of 0.5 stays 0.5,
      // while 0.25 drops to about 0.16.
      img.set(x, y, toRgba8({1, 1, 1, a * a * (3 - 2 * a)}));
    }
  return img;
}

}  // namespace art

// Small menu pieces: icons, toggles, tiles, swatches, the garage's and boost screen's cards.
#include "content/art/generators.h"
#include "content/art/glyphs.h"
#include "content/art/icons.h"
#include "content/art/menu_icon.h"
#include "content/art/widgets.h"

namespace art {

void drawMenuIcon(Image& img, MenuIcon icon, const Rect& box, const Paint& paint) {
  // t never goes below 2 pixels, so the stroked icons stay visible at small sizes. Trophy and coin
  // bring their own colours and ignore paint.
  float t = std::max(2.0f, box.width * 0.16f);
  Vector2 c = box.center();
  switch (icon) {
    case MenuIcon::Back: drawArrow(img, box, Direction::Left, paint); break;
    case MenuIcon::Close: drawCross(img, inset(box, box.width * 0.08f), t, paint); break;
    case MenuIcon::Setting: drawGear(img, c, box.width * 0.5f, paint); break;
    case MenuIcon::Achievement: drawTrophy(img, box, palette::gold); break;
    case MenuIcon::Shop:
      // The silhouette takes plain colours, so only paint.from reaches the body; a gradient would
      // lose its other end. The car is 1.2 times as wide as the box and shifted left by 0.1 to
      // stay centred.
      drawCarSilhouette(img, {box.x - box.width * 0.1f, c.y - box.height * 0.25f, box.width * 1.2f, box.height * 0.5f},
                        paint.from, withAlpha(palette::navy, 0.7f), palette::night);
      break;
    case MenuIcon::Home: drawHome(img, box, paint); break;
    case MenuIcon::Restart: drawCircularArrow(img, c, box.width * 0.38f, t, paint); break;
    case MenuIcon::Next: drawArrow(img, box, Direction::Right, paint); break;
    case MenuIcon::Resume: drawPlayTriangle(img, box, paint); break;
    case MenuIcon::Upgrade: drawPlus(img, box, t * 1.2f, paint); break;
    case MenuIcon::FreeCoins:
      drawCoin(img, {box.x + box.width * 0.36f, c.y}, box.width * 0.36f);
      // The triangle starts at 0.6 of the width, over the coin that ends at 0.72, so it must be
      // drawn second. It also reaches 5% beyond the box.
      drawPlayTriangle(img, {box.x + box.width * 0.6f, box.y + box.height * 0.45f, box.width * 0.45f, box.height * 0.45f}, paint);
      break;
    case MenuIcon::Exit:
      strokeArc(img, c, box.width * 0.4f, t, -60.0f, 240.0f, paint);
      strokeLine(img, {c.x, box.y}, {c.x, c.y}, t, paint);
      break;
    // Draws nothing. With no default in the switch, a compiler can warn when a new icon has no
    // case here.
    case MenuIcon::Count: break;
  }
}

Image makeCoinIcon(int w, int h, int) {
  Image img(w, h);
  drawCoin(img, {w * 0.5f, h * 0.5f}, std::min(w, h) * 0.5f - 1.0f);
  return img;
}

Image makeStarIcon(int w, int h, int lit) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.54f};
  float r = std::min(w, h) * 0.5f - 1.0f;
  // The darker star at full size shows as a rim around the 0.8 star painted over it.
  drawStar(img, c, r, solid(lit ? hex(0xB8860B) : hex(0x2A2F3A)));
  drawStar(img, c, r * 0.8f,
           lit ? radialGradient({c.x, c.y - r * 0.3f}, r, hex(0xFFF3A0), palette::gold) : solid(hex(0x5A6272)));
  return img;
}

Image makeLockIcon(int w, int h, int) {
  Image img(w, h);
  drawPadlock(img, inset({0, 0, float(w), float(h)}, 1), palette::gold, palette::silver);
  return img;
}

Image makeSliderKnob(int w, int h, int) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f - 1.0f;
  // The shadow sits 1 pixel lower, and r is already 1 short of the edge, so in a square image it
  // just touches the bottom: size 40 gives r = 19, and 20 + 1 + 19 = 40.
  fillCircle(img, {c.x, c.y + 1}, r, solid(withAlpha(Color::black(), 0.4f)));
  fillCircle(img, c, r - 1, linearGradient({0, c.y - r}, {0, c.y + r}, palette::paper, hex(0x9AA4B6)));
  fillCircle(img, c, r * 0.35f, solid(palette::accent));
  return img;
}

Image makeToggle(int w, int h, int on) {
  Image img(w, h);
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  fillRoundedRect(img, r, r.height * 0.5f, solid(on ? palette::go : hex(0x4A5266)));
  strokeRoundedRect(img, inset(r, 1), r.height * 0.5f - 1, 2.0f, solid(withAlpha(Color::black(), 0.3f)));
  // The knob keeps 3 pixels from the track's edge in both positions. For 80 by 40 the track is 78
  // by 38, kr is 16 and the centre sits at x = 60 when on, 20 when off.
  float kr = r.height * 0.5f - 3.0f;
  Vector2 k{on ? r.xMax() - kr - 3.0f : r.x + kr + 3.0f, r.y + r.height * 0.5f};
  fillCircle(img, k, kr, linearGradient({0, k.y - kr}, {0, k.y + kr}, palette::paper, hex(0xB0B8C8)));
  return img;
}

Image makeCheckbox(int w, int h, int on) {
  Image img(w, h);
  Rect r = inset({0, 0, float(w), float(h)}, 2);
  fillRoundedRect(img, r, w * 0.18f, solid(withAlpha(palette::night, 0.8f)));
  strokeRoundedRect(img, r, w * 0.18f, 2.5f, solid(on ? palette::go : palette::silver));
  if (on) drawTick(img, inset(r, w * 0.18f), w * 0.12f, solid(palette::go));
  return img;
}

Image makeSettingIcon(int w, int h, int which) {
  Image img(w, h);
  Rect box = inset({0, 0, float(w), float(h)}, 2);
  Paint p = solid(palette::paper);
  switch (which) {
    case 0: drawMusicNote(img, box, p); break;
    case 1: drawSpeaker(img, box, p); break;
    case 2: drawSteeringWheel(img, box.center(), box.width * 0.5f, p); break;
    default: drawPhoneVibrate(img, box, p); break;
  }
  return img;
}

Image makeCareerTile(int w, int h, int quick) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  Color tint = quick ? hex(0x1E3A5A) : hex(0x2A2050);
  drawPanel(img, r, 16, withAlpha(tint, 0.95f));
  // Picture window (the city picture is laid over it by the screen), then the reward plates.
  fillRoundedRect(img, {10, 10, w - 20.0f, h * 0.42f}, 10, solid(withAlpha(Color::black(), 0.45f)));
  // Rows are 0.1 h apart and 0.085 h tall, and carry 3, 2 and 1 stars from the top. With h = 400
  // they start at y = 224, 264 and 304, below the divider at 200 and the picture window ending at
  // 178.
  for (int i = 0; i < 3; ++i) {
    float y = h * 0.56f + i * h * 0.1f;
    fillRoundedRect(img, {12, y, w - 24.0f, h * 0.085f}, 6, solid(withAlpha(palette::steel, 0.45f)));
    for (int s = 0; s <= 2 - i; ++s) drawStar(img, {24.0f + s * 14.0f, y + h * 0.0425f}, 6, solid(palette::gold));
  }
  strokeLine(img, {12, h * 0.5f}, {w - 12.0f, h * 0.5f}, 2, solid(withAlpha(quick ? palette::electric : palette::accent, 0.8f)));
  return img;
}

Image makeModeButton(int w, int h, int mode) {
  // Light on purpose: the screen tints the chosen mode white and the others dark.
  Image img(w, h);
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  drawButtonFace(img, r, h * 0.3f, hex(0xDCE2EC), false);
  Rect c = buttonContent(r, false);
  Rect icon{c.x + 8, c.y + c.height * 0.15f, c.height * 0.7f, c.height * 0.7f};
  if (mode == 0) drawCheckeredFlag(img, icon, hex(0x111111), Color::white());
  else if (mode == 1) drawCheckpointGate(img, icon, hex(0x3A4A66), palette::gold);
  else drawStopwatch(img, icon, solid(hex(0x22324F)));
  return img;
}

Image makeStatIcon(int w, int h, int stat) {
  Image img(w, h);
  Rect box = inset({0, 0, float(w), float(h)}, 2);
  Paint p = solid(palette::paper);
  switch (stat) {
    case 0: drawSpeedometer(img, box, p); break;
    case 1: drawSteeringWheel(img, box.center(), box.width * 0.5f, p); break;
    case 2:
      // Two chevrons, each half the box wide and 0.3 apart, so their boxes overlap and together
      // span 0.8 of the width.
      for (int i = 0; i < 2; ++i) drawChevron(img, {box.x + i * box.width * 0.3f, box.y + box.height * 0.1f, box.width * 0.5f, box.height * 0.8f},
                                              Direction::Right, box.width * 0.14f, p);
      break;
    default: drawNitroFlame(img, box, palette::electric, hex(0xD8FAFF)); break;
  }
  return img;
}

namespace {
// The race's paint colours, so the garage's swatches match the painted car.
Color paintColour(int colorId) {
  static const uint32_t table[] = {0xFFFFFF, 0x515151, 0x00807C, 0x458700, 0xFFF800,
                                   0xFF7800, 0xD80F0F, 0x5C004D, 0x0082E5, 0x000000};
  // Ids 0 to 9 index the table and 10 shares entry 4. The range test has to admit 10 because the
  // remap comes after it; without the remap 10 would read past the ten entries. Other ids give
  // white.
  if (colorId < 0 || colorId > 10) return Color::white();
  return hex(table[colorId == 10 ? 4 : colorId]);
}
}  // namespace

Image makeColorSwatch(int w, int h, int colorId) {
  Image img(w, h);
  Rect r = inset({0, 0, float(w), float(h)}, 3);
  Color c = paintColour(colorId);
  // This lighter layer shows as a 2-pixel rim, which still outlines the swatch when the colour is
  // black. The inner radius is 2 smaller to follow the outer corner.
  fillRoundedRect(img, r, w * 0.2f, solid(hex(0x9AA4B6)));
  fillRoundedRect(img, inset(r, 2), w * 0.2f - 2,
                  linearGradient({0, r.y}, {0, r.yMax()}, mix(c, Color::white(), 0.25f), shade(c, 0.8f)));
  return img;
}

Image makeSwatchMarker(int w, int h, int) {
  Image img(w, h);
  // Only the outline is painted; the middle keeps the transparent fill, so a swatch underneath
  // shows through.
  strokeRoundedRect(img, inset({0, 0, float(w), float(h)}, 2), w * 0.22f, 3.0f, solid(palette::accent));
  return img;
}

Image makeCoinPack(int w, int h, int size) {
  Image img(w, h);
  float r = std::min(w, h) * 0.17f;
  int coins = size == 0 ? 3 : size == 1 ? 6 : 10;
  // A pile: rows of coins, widest at the bottom.
  int placed = 0;
  // Full rows hold 4, 3, 2 and 1 coins: ten fill four rows, six stop after 4 + 2. max keeps a
  // later row from being empty, which would leave placed stuck and the loop endless.
  for (int row = 0; placed < coins; ++row) {
    int inRow = std::max(1, 4 - row);
    for (int i = 0; i < inRow && placed < coins; ++i, ++placed) {
      float x = w * 0.5f + (i - (inRow - 1) * 0.5f) * r * 1.5f;
      // Rows climb by 1.1 r, so they overlap. With w = h = 100, r is 17 and the centres go from y
      // = 81 in row 0 to 24.9 in row 3.
      float y = h - r - 2 - row * r * 1.1f;
      drawCoin(img, {x, y}, r);
    }
  }
  return img;
}

Image makeBoostCard(int w, int h, int boost) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  drawPanel(img, r, 14, withAlpha(hex(0x203A6A), 0.95f));
  Rect box = inset(squareIn(r), w * 0.18f);
  if (boost == 0) {
    drawPodium(img, box, palette::gold, palette::silver);
  } else if (boost == 1) {
    drawNitroFlame(img, box, palette::electric, hex(0xD8FAFF));
    fillRoundedRect(img, {box.x, box.yMax() + 2, box.width, 6}, 3, solid(palette::electric));
  } else {
    drawCoin(img, {box.x + box.width * 0.35f, box.y + box.height * 0.45f}, box.width * 0.3f);
    // The second coin is painted over the first, down and to the right, and the label comes last
    // so that it stays on top.
    drawCoin(img, {box.x + box.width * 0.5f, box.y + box.height * 0.55f}, box.width * 0.3f);
    drawStrokeTextCentred(img, "x2", {box.x + box.width * 0.8f, box.y + box.height * 0.85f}, box.height * 0.38f,
                          box.height * 0.09f, solid(palette::paper));
  }
  return img;
}

Image makeAchievementRow(int w, int h, int) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  fillRoundedRect(img, r, 10, linearGradient({0, 0}, {float(w), 0}, withAlpha(palette::steel, 0.7f), withAlpha(palette::navy, 0.5f)));
  // A square plate at the left end, 4 pixels from the edges: a row 80 high gets 72 by 72.
  fillRoundedRect(img, {4, 4, h - 8.0f, h - 8.0f}, 8, solid(withAlpha(palette::night, 0.6f)));
  return img;
}

}  // namespace art

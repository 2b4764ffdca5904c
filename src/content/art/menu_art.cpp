// Full-screen pictures, bars and buttons of the menu screens. Titles and labels are the UI
// font's, so the pictures leave calm space where a screen puts its text.
#include "content/art/generators.h"
#include "content/art/glyphs.h"
#include "content/art/icons.h"
#include "content/art/menu_icon.h"
#include "content/art/noise.h"
#include "content/art/scenery.h"
#include "content/art/widgets.h"

namespace art {

namespace {
void drawSpeedStreaks(Image& img, int count, uint32_t seed, const Color& colour) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    float y = rng.range(0.0f, img.height * 0.75f);
    float x = rng.range(-100.0f, static_cast<float>(img.width));
    float len = rng.range(80.0f, 260.0f);
    // Streaks climb to the right by 0.18 of their length and fade in from nothing at the left end,
    // so the bright end leads.
    strokeLine(img, {x, y}, {x + len, y - len * 0.18f}, rng.range(1.0f, 3.0f),
               linearGradient({x, y}, {x + len, y}, withAlpha(colour, 0.0f), withAlpha(colour, rng.range(0.2f, 0.5f))));
  }
}
}  // namespace

Image makeSplash(int w, int h, int) {
  Image img(w, h);
  float horizon = h * 0.62f;
  // The upper fill runs one row past the truncated horizon, where the lower fill begins, so
  // rounding leaves no bare row between them. With h = 720 the horizon is 446.4: the first is
  // given 447 as its end, the second 446 as its start.
  fillSky(img, 0, static_cast<int>(horizon) + 1, hex(0x1B2A6B), hex(0xE0507A), hex(0xFFB347), 0.65f);
  fillSky(img, static_cast<int>(horizon), h, hex(0x2A2238), hex(0x1A1626), hex(0x0E0C16), 0.5f);
  drawGlowDisc(img, {w * 0.5f, horizon - h * 0.05f}, h * 0.11f, hex(0xFFE08A), hex(0xFF8A4A));
  SkylineStyle far{hex(0x3A2A55), hex(0xFFD27A), 0.25f, h * 0.05f, h * 0.22f, 14, 40, 2, true};
  drawSkyline(img, 0, float(w), horizon, far, 11);
  SkylineStyle near{hex(0x22183A), hex(0xFFE6A0), 0.35f, h * 0.03f, h * 0.14f, 24, 60, 2.5f, false};
  // The near skyline covers just the outer 30% on both sides, keeping the middle open for the
  // glow, the far skyline and the road.
  drawSkyline(img, 0, w * 0.3f, horizon + 2, near, 12);
  drawSkyline(img, w * 0.7f, float(w), horizon + 2, near, 13);
  drawPerspectiveRoad(img, horizon, w * 0.5f, w * 1.1f, hex(0x2C2C34), hex(0xF0F0F0));
  drawSpeedStreaks(img, 26, 14, palette::paper);
  // The car's box ends 5% of carH below the shadow's centre at 0.91 h, so the car stands in its
  // shadow, which must be painted first. With w = 1000 the car is 420 by 151.2.
  float carW = w * 0.42f, carH = carW * 0.36f;
  fillEllipse(img, {w * 0.5f, h - h * 0.09f}, carW * 0.52f, carH * 0.14f, solid(withAlpha(Color::black(), 0.5f)));
  drawCarSilhouette(img, {w * 0.5f - carW * 0.5f, h - h * 0.09f - carH * 0.95f, carW, carH}, palette::stop,
                    hex(0x1A2438), hex(0x111111));
  drawCheckerBand(img, 0, h / 30.0f, 2, hex(0x111111), palette::paper);
  return img;
}

Image makeLoadingPicture(int w, int h, int) {
  Image img(w, h);
  fillSky(img, 0, h, hex(0x05070F), hex(0x111A3A), hex(0x1E2F5E), 0.55f);
  drawStars(img, 120, h * 0.5f, 21);
  float horizon = h * 0.7f;
  SkylineStyle city{hex(0x0C1226), hex(0xFFD36B), 0.45f, h * 0.08f, h * 0.36f, 20, 54, 2.5f, true};
  drawSkyline(img, 0, float(w), horizon, city, 22);
  fillRect(img, {0, horizon, float(w), h - horizon}, solid(hex(0x080B16)));
  drawPerspectiveRoad(img, horizon, w * 0.5f, w * 0.9f, hex(0x1E2028), hex(0xC8C8D0));
  // A racing stripe behind where the progress bar sits.
  fillRect(img, {0, h * 0.84f, float(w), h * 0.08f}, solid(withAlpha(palette::night, 0.6f)));
  // Starts two cells above the bottom so that two rows end on the edge: h = 720 gives 18-pixel
  // cells from y = 684.
  drawCheckerBand(img, h - h / 40.0f * 2, h / 40.0f, 2, hex(0x111111), palette::paper);
  return img;
}

Image makeBarBack(int w, int h, int) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  fillRoundedRect(img, r, h * 0.5f, solid(withAlpha(palette::night, 0.85f)));
  // Inset by half the stroke width, with the radius reduced by the same 1 pixel so the outline
  // stays concentric with the fill.
  strokeRoundedRect(img, inset(r, 1), h * 0.5f - 1, 2.0f, solid(withAlpha(palette::silver, 0.6f)));
  return img;
}

Image makeBarFill(int w, int h, int colour) {
  Image img(w, h);
  // 1 and 2 pick their own pair and any other value falls back to electric. Both chains must test
  // the same values, or the two ends of the gradient stop matching.
  Color a = colour == 1 ? hex(0xFF5A1F) : colour == 2 ? palette::go : palette::electric;
  Color b = colour == 1 ? palette::gold : colour == 2 ? hex(0xB6F25A) : hex(0xB8F4FF);
  Rect r{0, 0, float(w), float(h)};
  fillRoundedRect(img, r, h * 0.5f, linearGradient({0, 0}, {float(w), 0}, a, b));
  fillRoundedRect(img, {2, 1, w - 4.0f, h * 0.4f}, h * 0.2f, solid(withAlpha(Color::white(), 0.35f)));
  return img;
}

Image makeMenuBackground(int w, int h, int kind) {
  Image img(w, h);
  // Kinds 1 and 2 paint and return; any other value falls through to the main menu picture at the
  // end.
  if (kind == 1) {  // garage: a dark showroom with a lit turntable
    float floorY = h * 0.66f;
    fillSky(img, 0, static_cast<int>(floorY), hex(0x161A22), hex(0x1F2530), hex(0x2A3140), 0.5f);
    for (int x = 0; x < w; x += 80) strokeLine(img, {float(x), 0}, {float(x), floorY}, 2.0f, solid(withAlpha(Color::black(), 0.35f)));
    fillSky(img, static_cast<int>(floorY), h, hex(0x3A4252), hex(0x232833), hex(0x15181F), 0.4f);
    // Floor lines fan out to suggest depth: neighbours are 30 pixels apart at the wall and 140 at
    // the bottom edge. These are fixed pixels, so the outer ones run off a picture narrower than
    // 2240.
    for (int i = -8; i <= 8; ++i) {
      strokeLine(img, {w * 0.5f + i * 30.0f, floorY}, {w * 0.5f + i * 140.0f, float(h)}, 1.0f,
                 solid(withAlpha(Color::white(), 0.06f)));
    }
    // The beam widens from 12% of the width at the top to 60% near the floor while its alpha drops
    // from 0.22 to 0.03. The turntable follows so that it covers the middle of the beam's lower
    // edge.
    fillPolygon(img, {{w * 0.44f, 0}, {w * 0.56f, 0}, {w * 0.8f, h * 0.86f}, {w * 0.2f, h * 0.86f}},
                linearGradient({0, 0}, {0, h * 0.86f}, withAlpha(hex(0xFFF4D6), 0.22f), withAlpha(hex(0xFFF4D6), 0.03f)));
    Vector2 stand{w * 0.5f, h * 0.8f};
    fillEllipse(img, stand, w * 0.3f, h * 0.09f, radialGradient(stand, w * 0.3f, hex(0x6A7488), hex(0x2A303C)));
    fillEllipse(img, stand, w * 0.26f, h * 0.07f, radialGradient(stand, w * 0.26f, withAlpha(hex(0xFFF4D6), 0.35f), withAlpha(hex(0xFFF4D6), 0.0f)));
    return img;
  }
  if (kind == 2) {  // race selection: a night map table
    fillSky(img, 0, h, hex(0x0B1433), hex(0x142454), hex(0x0A1230), 0.5f);
    for (int x = 0; x < w; x += 40) strokeLine(img, {float(x), 0}, {float(x), float(h)}, 1.0f, solid(withAlpha(palette::electric, 0.08f)));
    for (int y = 0; y < h; y += 40) strokeLine(img, {0, float(y)}, {float(w), float(y)}, 1.0f, solid(withAlpha(palette::electric, 0.08f)));
    SkylineStyle city{hex(0x070C1E), hex(0x3A6BD0), 0.3f, h * 0.06f, h * 0.3f, 20, 60, 2.5f, true};
    drawSkyline(img, 0, float(w), float(h), city, 31);
    strokePolyline(img, {{w * 0.1f, h * 0.3f}, {w * 0.3f, h * 0.18f}, {w * 0.55f, h * 0.3f}, {w * 0.8f, h * 0.16f}, {w * 0.92f, h * 0.32f}},
                   3.0f, false, solid(withAlpha(palette::accent, 0.35f)));
    return img;
  }
  // main menu: dusk sky, a road into the distance, chequered flag waving across the top
  float horizon = h * 0.58f;
  fillSky(img, 0, static_cast<int>(horizon) + 1, hex(0x0E1A4A), hex(0x3A2A7A), hex(0xFF7A4A), 0.7f);
  fillRect(img, {0, horizon, float(w), h - horizon}, solid(hex(0x141826)));
  SkylineStyle city{hex(0x1A1640), hex(0xFFCF6A), 0.3f, h * 0.04f, h * 0.24f, 18, 48, 2, true};
  drawSkyline(img, 0, float(w), horizon, city, 41);
  drawPerspectiveRoad(img, horizon, w * 0.5f, w * 1.4f, hex(0x2A2C36), hex(0xE8E8F0));
  drawSpeedStreaks(img, 30, 42, palette::electric);
  // Three stripes 8 pixels apart, dimming downwards: alpha 0.5, 0.38, 0.26.
  for (int i = 0; i < 3; ++i) {
    float y = h * 0.06f + i * 8.0f;
    fillRect(img, {0, y, float(w), 3}, solid(withAlpha(palette::accent, 0.5f - i * 0.12f)));
  }
  return img;
}

Image makeWideButton(int w, int h, int pressed) {
  Image img(w, h);
  drawButtonFace(img, {1, 1, w - 2.0f, h - 2.0f}, h * 0.3f, palette::accent, pressed != 0);
  return img;
}

Image makeSmallButton(int w, int h, int pressed) {
  Image img(w, h);
  drawButtonFace(img, {1, 1, w - 2.0f, h - 2.0f}, h * 0.3f, hex(0x2F6BD8), pressed != 0);
  return img;
}

Image makePlayButton(int w, int h, int pressed) {
  Image img(w, h);
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  drawButtonFace(img, r, h * 0.3f, palette::go, pressed != 0);
  Rect c = buttonContent(r, pressed != 0);
  // Centres a square of 0.6 c.height: half its side is 0.3, and 0.2 is left above and below. A
  // content height of 50 gives a 30-pixel box 10 from the top.
  drawPlayTriangle(img, {c.x + c.width * 0.5f - c.height * 0.3f, c.y + c.height * 0.2f, c.height * 0.6f, c.height * 0.6f},
                   solid(palette::paper));
  return img;
}

Image makeIconButton(int w, int h, int variant) {
  Image img(w, h);
  // variant packs two values: the low bit is the pressed state, the rest the icon's number, so 5
  // means icon 2, pressed. Reordering MenuIcon therefore changes which picture a variant gives. A
  // number with no case in drawMenuIcon leaves the button face bare.
  bool pressed = variant % 2 != 0;
  auto icon = static_cast<MenuIcon>(variant / 2);
  Color base = icon == MenuIcon::Close || icon == MenuIcon::Exit ? palette::stop
               : icon == MenuIcon::Resume || icon == MenuIcon::Next ? palette::go
               : icon == MenuIcon::Upgrade ? palette::accent
               : hex(0x2F6BD8);
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  drawButtonFace(img, r, std::min(w, h) * 0.28f, base, pressed);
  Rect c = buttonContent(r, pressed);
  // squareIn evens out a wide content area first, so the glyph is not stretched; the margin leaves
  // it 60% of the shorter side.
  Rect box = inset(squareIn(c), std::min(c.width, c.height) * 0.2f);
  drawMenuIcon(img, icon, box, solid(palette::paper));
  return img;
}

Image makeCarouselArrow(int w, int h, int variant) {
  Image img(w, h);
  // 0 and 1 point left, 2 and 3 right, and the odd one of each pair is pressed.
  bool pressed = variant % 2 != 0;
  bool right = variant / 2 != 0;
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  drawButtonFace(img, r, w * 0.3f, withAlpha(hex(0x2F6BD8), 0.9f), pressed);
  Rect c = buttonContent(r, pressed);
  drawChevron(img, inset(c, c.width * 0.28f), right ? Direction::Right : Direction::Left, c.width * 0.14f,
              solid(palette::paper));
  return img;
}

Image makePanelWindow(int w, int h, int) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  drawPanel(img, r, 18, withAlpha(palette::navy, 0.94f));
  fillRoundedRect(img, {8, 8, w - 16.0f, h * 0.16f}, 12, solid(withAlpha(palette::steel, 0.6f)));
  return img;
}

Image makeCounterBox(int w, int h, int) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  fillRoundedRect(img, r, h * 0.5f, solid(withAlpha(palette::night, 0.7f)));
  // Outline inset and radius shrink together by 1 pixel, as in makeBarBack, so both curves share a
  // centre.
  strokeRoundedRect(img, inset(r, 1), h * 0.5f - 1, 2.0f, solid(withAlpha(palette::gold, 0.8f)));
  return img;
}

}  // namespace art

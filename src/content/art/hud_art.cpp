// The race display's textures. Their pixel sizes are the display's layout (the HUD uses them
// as reference units on the 800 x 480 display), so each picture is drawn for where it sits:
// topMenu spans x 140..660 from the top, speedMeter is centred under it from y 25, the place
// and lap icons sit at (160, 20) and (580, 20) above their labels, the nitro gauge runs from
// x 270 along the top edge, and the brake and nitro pads sit in the lower corners.
#include "content/art/generators.h"

#include "content/art/icons.h"
#include "content/art/minimap.h"
#include "content/art/widgets.h"

namespace art {

Image makeTopMenu(int w, int h, int) {
  Image img(w, h);
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  std::vector<Vector2> outline = {{0, 0}, {fw, 0}, {fw, fh * 0.6f}, {fw - 44, fh}, {44, fh}, {0, fh * 0.6f}};
  fillPolygon(img, outline, linearGradient({0, 0}, {0, fh}, withAlpha(palette::night, 0.9f), withAlpha(palette::navy, 0.72f)));
  // Plates behind the place (left) and lap (right) read-outs.
  Paint plate = linearGradient({0, 12}, {0, fh - 8}, withAlpha(palette::steel, 0.55f), withAlpha(palette::steel, 0.2f));
  fillRoundedRect(img, {12, 14, 98, fh - 24}, 8, plate);
  fillRoundedRect(img, {fw - 96, 14, 84, fh - 24}, 8, plate);
  // Speed stripes on the shoulders.
  for (int i = 0; i < 4; ++i) {
    float x = 124.0f + i * 12.0f;
    fillPolygon(img, {{x, fh * 0.7f}, {x + 6, fh * 0.7f}, {x + 14, fh * 0.25f}, {x + 8, fh * 0.25f}},
                solid(withAlpha(palette::accent, 0.55f - i * 0.1f)));
    float rx = fw - x - 14;
    fillPolygon(img, {{rx + 14, fh * 0.7f}, {rx + 8, fh * 0.7f}, {rx, fh * 0.25f}, {rx + 6, fh * 0.25f}},
                solid(withAlpha(palette::accent, 0.55f - i * 0.1f)));
  }
  strokePolyline(img, {{0, fh * 0.6f}, {44, fh - 1.5f}, {fw - 44, fh - 1.5f}, {fw, fh * 0.6f}}, 3.0f, false,
                 solid(palette::electric));
  return img;
}

Image makeSpeedMeter(int w, int h, int) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f - 3.0f;
  fillCircle(img, c, r + 2, solid(withAlpha(palette::electric, 0.9f)));
  fillCircle(img, c, r, radialGradient(c, r, withAlpha(hex(0x1C2740), 0.95f), withAlpha(palette::night, 0.95f)));
  // The scale runs clockwise from lower left (150 degrees) over the top to lower right (390).
  const float start = 150.0f, end = 390.0f;
  strokeArc(img, c, r * 0.86f, 4.0f, start, start + 160.0f, solid(palette::go));
  strokeArc(img, c, r * 0.86f, 4.0f, start + 160.0f, start + 205.0f, solid(palette::gold));
  strokeArc(img, c, r * 0.86f, 4.0f, start + 205.0f, end, solid(palette::stop));
  for (int i = 0; i <= 12; ++i) {
    float a = start + (end - start) * i / 12.0f;
    float len = (i % 2 == 0) ? 0.2f : 0.1f;
    strokeLine(img, polar(c, r * (0.76f - len), a), polar(c, r * 0.76f, a), i % 2 == 0 ? 2.5f : 1.5f,
               solid(palette::paper));
  }
  // The centre stays clear: the speed and the clock are printed over it.
  fillRoundedRect(img, {c.x - r * 0.3f, c.y + r * 0.62f, r * 0.6f, 4.0f}, 2.0f, solid(palette::accent));
  return img;
}

Image makePosImage(int w, int h, int) {
  Image img(w, h);
  drawPodium(img, inset({0, 0, float(w), float(h)}, 1), palette::gold, palette::silver);
  return img;
}

Image makeLapImage(int w, int h, int) {
  Image img(w, h);
  drawCheckeredFlag(img, inset({0, 0, float(w), float(h)}, 0.5f), hex(0x111111), Color::white());
  return img;
}

Image makeChecksImage(int w, int h, int) {
  Image img(w, h);
  drawCheckpointGate(img, inset({0, 0, float(w), float(h)}, 1), palette::silver, palette::gold);
  return img;
}

Image makeNitroBar(int w, int h, int) {
  Image img(w, h);
  Rect r{0, 0, float(w), float(h)};
  fillRoundedRect(img, r, h * 0.45f, linearGradient({0, 0}, {float(w), 0}, hex(0x1040D0), hex(0x40F0FF)));
  // Cells, so a part-full gauge still reads as a gauge.
  for (int x = 13; x < w; x += 13) strokeLine(img, {float(x), 2}, {float(x), h - 2.0f}, 1.5f, solid(withAlpha(palette::night, 0.5f)));
  fillRoundedRect(img, {3, 2, w - 6.0f, h * 0.38f}, h * 0.2f,
                  solid(withAlpha(Color::white(), 0.35f)));
  strokeRoundedRect(img, inset(r, 0.75f), h * 0.45f - 0.75f, 1.5f, solid(withAlpha(hex(0xB8F4FF), 0.9f)));
  return img;
}

Image makeNitroButton(int w, int h, int burning) {
  Image img(w, h);
  drawRoundButton(img, burning ? hex(0x2A9BFF) : hex(0x1650B8), burning != 0);
  Rect box = inset({0, 0, float(w), float(h)}, w * 0.24f);
  if (burning) {
    fillCircle(img, {w * 0.5f, h * 0.5f}, w * 0.38f,
               radialGradient({w * 0.5f, h * 0.5f}, w * 0.38f, withAlpha(hex(0xFFF2B0), 0.7f), withAlpha(hex(0xFF8A1F), 0.0f)));
    drawNitroFlame(img, box, hex(0xFF6A00), hex(0xFFE15A));
  } else {
    drawNitroFlame(img, box, palette::electric, hex(0xD8FAFF));
  }
  return img;
}

Image makeBrakeButton(int w, int h, int held) {
  Image img(w, h);
  drawRoundButton(img, held ? hex(0xB01E16) : palette::stop, held != 0);
  Rect box = inset({0, 0, float(w), float(h)}, w * 0.22f);
  if (held) box.y += 2;
  drawBrakeSymbol(img, box, solid(held ? hex(0xFFD0C8) : palette::paper));
  return img;
}

Image makePauseButton(int w, int h, int pressed) {
  Image img(w, h);
  drawRoundButton(img, pressed ? palette::steel : hex(0x24324F), pressed != 0);
  Rect box = inset({0, 0, float(w), float(h)}, w * 0.3f);
  if (pressed) box.y += 1;
  drawPauseBars(img, box, solid(pressed ? palette::accent : palette::paper));
  return img;
}

Image makeRespawnButton(int w, int h, int pressed) {
  Image img(w, h);
  Rect r{1, 1, w - 2.0f, h - 2.0f};
  drawButtonFace(img, r, r.height * 0.5f, palette::accent, pressed != 0);
  Rect content = buttonContent(r, pressed != 0);
  float cy = content.y + content.height * 0.5f;
  drawCircularArrow(img, {content.x + content.height * 0.62f, cy}, content.height * 0.27f, content.height * 0.1f,
                    solid(palette::paper));
  float carH = content.height * 0.42f;
  drawCarSilhouette(img, {content.x + content.height * 1.2f, cy - carH * 0.55f, content.width - content.height * 1.6f, carH},
                    palette::paper, withAlpha(palette::navy, 0.8f), palette::night);
  return img;
}

Image makeCarIndicator(int w, int h, int player) {
  Image img(w, h);
  Vector2 c{w * 0.5f, h * 0.5f};
  float r = std::min(w, h) * 0.5f - 0.5f;
  fillCircle(img, c, r, solid(palette::night));
  Color fill = player ? hex(0x49F06A) : palette::stop;
  fillCircle(img, c, r * 0.72f, radialGradient({c.x - r * 0.2f, c.y - r * 0.2f}, r, mix(fill, Color::white(), 0.5f), fill));
  return img;
}

Image makeEmptyMiniMap(int w, int h, int) { return minimapBackground({w, h}); }

Image makePlayerArrow(int w, int h, int heading) {
  Image img(w, h);
  const Vector2 c{w * 0.5f, h * 0.5f};
  const float r = std::min(w, h) * 0.5f - 2.0f;
  const float a = heading * 360.0f / 16.0f;
  // A dart: tip ahead, two wings behind and a notch between them.
  const std::vector<Vector2> dart = {polar(c, r, a), polar(c, r * 0.95f, a + 140.0f), polar(c, r * 0.35f, a + 180.0f),
                                     polar(c, r * 0.95f, a + 220.0f)};
  strokePolyline(img, dart, 3.0f, true, solid(hex(0x101010)));
  fillPolygon(img, dart, solid(hex(0xFFD400)));
  strokePolyline(img, dart, 1.0f, true, solid(Color::white()));
  return img;
}

// Dark glass behind the newcomer's hint, so its words read over a bright street.
Image makeHintPlate(int w, int h, int) {
  Image img(w, h);
  const Rect box{1, 1, float(w) - 2, float(h) - 2};
  fillRoundedRect(img, box, 12, solid(withAlpha(hex(0x0E1624), 0.78f)));
  strokeRoundedRect(img, inset(box, 2), 10, 2, solid(withAlpha(hex(0x3FA9F5), 0.9f)));
  return img;
}

Image makeWrongWayPlate(int w, int h, int) {
  Image img(w, h);
  const Rect box{1, 1, float(w) - 2, float(h) - 2};
  fillRoundedRect(img, box, 14, solid(withAlpha(hex(0xC0141E), 0.92f)));
  strokeRoundedRect(img, inset(box, 3), 11, 3, solid(Color::white()));
  return img;
}

}  // namespace art

// One picture per city for the boost screen (and the race tiles): a stylised skyline with the
// city's landmark, by map index (Tokyo, Hanoi, New York, Nevada, China, Paris).
#include "content/art/generators.h"
#include "content/art/landmarks.h"
#include "content/art/noise.h"
#include "content/art/scenery.h"
#include "content/art/widgets.h"

namespace art {

namespace {

// Painted from back to front, as the other cities are. Positions are mostly fractions of W and H
// so the scene scales with the picture, while small details such as the signs keep fixed pixel
// sizes.
void tokyo(Image& img) {
  float W = float(img.width), H = float(img.height);
  // The waterline is a whole pixel row, shared by the sky, the skylines' base and the reflection
  // so that they meet without a gap.
  int water = static_cast<int>(H * 0.8f);
  fillSky(img, 0, water, hex(0x070A24), hex(0x2A1450), hex(0xB0287A), 0.75f);
  drawStars(img, 60, H * 0.4f, 101);
  SkylineStyle far{hex(0x1A1238), hex(0x8FE8FF), 0.5f, H * 0.12f, H * 0.4f, 12, 30, 1.5f, true};
  drawSkyline(img, 0, W, float(water), far, 102);
  drawBroadcastTower(img, W * 0.7f, float(water), W * 0.05f, H * 0.7f, hex(0xFF4A2A), hex(0xF4F4F4));
  SkylineStyle near{hex(0x0C0A1E), hex(0xFFE27A), 0.55f, H * 0.18f, H * 0.5f, 20, 44, 2, false};
  // The near blocks stop at 0.45 W and start again at 0.8 W, which leaves the tower at 0.7 W in
  // view.
  drawSkyline(img, 0, W * 0.45f, float(water), near, 103);
  drawSkyline(img, W * 0.8f, W, float(water), near, 104);
  // Neon signs on the near blocks.
  Rng rng(105);
  const Color neon[] = {hex(0xFF2AD4), hex(0x2AF0FF), hex(0xFFE02A), hex(0x7A5CFF)};
  // The signs share one random sequence, so an added, removed or reordered draw changes the signs
  // that follow it.
  for (int i = 0; i < 12; ++i) {
    // Both ranges stay over the near blocks and out of the tower's gap. A wide sign placed close
    // to W - 8 runs past the picture's edge, where rasterise clips it.
    float x = rng.value() < 0.7f ? rng.range(4.0f, W * 0.42f) : rng.range(W * 0.8f, W - 8);
    float y = rng.range(H * 0.45f, water - 14.0f);
    Color c = neon[rng.range(0, 4)];
    bool tall = rng.value() < 0.5f;
    Rect sign{x, y, tall ? 5.0f : 18.0f, tall ? 20.0f : 6.0f};
    // The halo goes down first so the sign stays crisp on top; the negative margin grows an 18 x 6
    // sign to 26 x 14.
    fillRoundedRect(img, inset(sign, -4), 4, solid(withAlpha(c, 0.25f)));
    fillRoundedRect(img, sign, 1.5f, solid(mix(c, Color::white(), 0.3f)));
  }
  reflectBelow(img, water, hex(0x0A0820), 0.55f, 106);
}

void hanoi(Image& img) {
  float W = float(img.width), H = float(img.height);
  int water = static_cast<int>(H * 0.74f);
  fillSky(img, 0, water, hex(0x3C5A9A), hex(0xF09A7A), hex(0xFFD08A), 0.7f);
  drawGlowDisc(img, {W * 0.28f, H * 0.46f}, H * 0.07f, hex(0xFFE7A0), hex(0xFF9A5A));
  SkylineStyle far{hex(0x9A7A8A), hex(0xFFE6B0), 0.1f, H * 0.06f, H * 0.16f, 14, 30, 1.5f, false};
  drawSkyline(img, 0, W, float(water), far, 111);
  // The two rows of houses leave 0.55 W to 0.82 W open for the temple and its trees.
  drawTubeHouses(img, 0, W * 0.55f, float(water), H * 0.22f, H * 0.36f, 112);
  drawTubeHouses(img, W * 0.82f, W, float(water), H * 0.2f, H * 0.3f, 113);
  // A small temple on its island in the lake, and trees beside it.
  float cx = W * 0.68f, b = float(water);
  fillEllipse(img, {cx, b}, W * 0.08f, H * 0.02f, solid(hex(0x3A4A2A)));
  fillRect(img, {cx - W * 0.03f, b - H * 0.14f, W * 0.06f, H * 0.14f}, solid(hex(0xD8C8A0)));
  drawCurvedRoof(img, cx, b - H * 0.2f, W * 0.05f, H * 0.07f, hex(0x6A2A1A));
  // The upper storey's foot is at b - 0.26 H + 0.06 H = b - 0.2 H, the same height the lower roof
  // was given, so moving one means moving the other.
  fillRect(img, {cx - W * 0.02f, b - H * 0.26f, W * 0.04f, H * 0.06f}, solid(hex(0xD8C8A0)));
  drawCurvedRoof(img, cx, b - H * 0.3f, W * 0.035f, H * 0.05f, hex(0x6A2A1A));
  for (float tx : {W * 0.58f, W * 0.78f}) fillCircle(img, {tx, b - H * 0.07f}, H * 0.06f, solid(hex(0x2E4A2A)));
  // Power lines strung across the street.
  for (int i = 0; i < 3; ++i) {
    std::vector<Vector2> wire;
    for (int k = 0; k <= 20; ++k) {
      float t = k / 20.0f;
      // The sine adds nothing at the two ends and 0.06 H in the middle, so the wire sags. At H =
      // 200 the first wire runs from y = 36 down to 48 and back.
      wire.push_back({W * t, H * (0.18f + i * 0.04f) + std::sin(t * Mathf::PI) * H * 0.06f});
    }
    // One polyline rather than 20 separate lines, since at 0.8 alpha the overlapping joints would
    // show as darker dots.
    strokePolyline(img, wire, 1.0f, false, solid(withAlpha(hex(0x1A1A22), 0.8f)));
  }
  Rng rng(114);
  for (int i = 0; i < 9; ++i) {
    // The lanterns keep to the left row of houses, which ends at 0.55 W.
    Vector2 p{rng.range(4.0f, W * 0.55f), rng.range(H * 0.45f, water - 10.0f)};
    fillCircle(img, p, 4.5f, solid(withAlpha(hex(0xFF5A2A), 0.3f)));
    fillEllipse(img, p, 2.5f, 3.2f, solid(hex(0xFF3A1A)));
  }
  reflectBelow(img, water, hex(0x3A5A6A), 0.6f, 115);
}

void newYork(Image& img) {
  float W = float(img.width), H = float(img.height);
  int water = static_cast<int>(H * 0.78f);
  fillSky(img, 0, water, hex(0x2A6AC8), hex(0x8EC2EE), hex(0xE8F0F4), 0.75f);
  SkylineStyle far{hex(0x6A7E98), hex(0xE8F0FF), 0.2f, H * 0.14f, H * 0.42f, 12, 26, 1.5f, true};
  drawSkyline(img, 0, W, float(water), far, 121);
  drawSpireTower(img, W * 0.34f, float(water), W * 0.09f, H * 0.74f, hex(0x44526A), hex(0xC8D8F0));
  SkylineStyle near{hex(0x37435A), hex(0xD8E6FF), 0.35f, H * 0.2f, H * 0.5f, 18, 36, 2, true};
  drawSkyline(img, 0, W * 0.28f, float(water), near, 122);
  drawSkyline(img, W * 0.42f, W * 0.62f, float(water), near, 123);
  // This second tower comes after the near blocks because it stands in front of them, at 0.52 W
  // within their 0.42 W to 0.62 W. The taller one at 0.34 W sits in the gap between the blocks.
  drawSpireTower(img, W * 0.52f, float(water), W * 0.07f, H * 0.6f, hex(0x3A465C), hex(0xC8D8F0));
  reflectBelow(img, water, hex(0x2A4A6A), 0.5f, 124);
  // Drawn after reflectBelow so that the bridge lies on top of the finished water.
  drawSuspensionBridge(img, W * 0.5f, W * 1.05f, H * 0.84f, H * 0.4f, hex(0x2A3040));
}

void nevada(Image& img) {
  float W = float(img.width), H = float(img.height);
  float horizon = H * 0.62f;
  // The extra row puts sky behind the row that the horizon cuts. At H = 160 the horizon is 99.2,
  // and the ground covers row 99 by only 0.8, so what lies behind it shows through.
  fillSky(img, 0, static_cast<int>(horizon) + 1, hex(0x4A8AD0), hex(0xF8C070), hex(0xFF9A4A), 0.65f);
  drawGlowDisc(img, {W * 0.74f, horizon - H * 0.14f}, H * 0.08f, hex(0xFFF2B0), hex(0xFFB04A));
  drawMesa(img, -W * 0.05f, W * 0.4f, horizon + 1, H * 0.2f, hex(0xB04A2A), 131);
  drawMesa(img, W * 0.55f, W * 1.05f, horizon + 1, H * 0.14f, hex(0xC0603A), 132);
  // Painted after the mesas, so the ground covers their feet, which reach one pixel below the
  // horizon.
  fillRect(img, {0, horizon, W, H - horizon}, linearGradient({0, horizon}, {0, H}, hex(0xE0A060), hex(0xC07A3A)));
  // The grain has to come before the road, cacti and sign, or it would speckle them too.
  addNoise(img, {0, horizon, W, H - horizon}, 0.05f, 133);
  drawPerspectiveRoad(img, horizon, W * 0.5f, W * 0.8f, hex(0x3A3A40), hex(0xF8E050));
  // The sizes shrink towards the horizon for depth: 0.28 H at y = 0.9 H, 0.18 H at 0.82 H and 0.08
  // H at 0.67 H.
  drawCactus(img, W * 0.12f, H * 0.9f, H * 0.28f, hex(0x3A6A2A));
  drawCactus(img, W * 0.86f, H * 0.82f, H * 0.18f, hex(0x3A6A2A));
  drawCactus(img, W * 0.3f, horizon + H * 0.05f, H * 0.08f, hex(0x4A7A3A));
  // A roadside sign.
  strokeLine(img, {W * 0.72f, H * 0.95f}, {W * 0.72f, H * 0.72f}, 3, solid(hex(0x6A6A6A)));
  // The panel spans 0.67 W to 0.77 W, centred on the post at 0.72 W, and covers the post's top
  // because its lower edge is at 0.73 H.
  fillRoundedRect(img, {W * 0.67f, H * 0.66f, W * 0.1f, H * 0.07f}, 2, solid(hex(0x2A7A3A)));
}

void china(Image& img) {
  float W = float(img.width), H = float(img.height);
  int water = static_cast<int>(H * 0.76f);
  fillSky(img, 0, water, hex(0x8AB4C8), hex(0xE8D8D0), hex(0xF8E4C8), 0.7f);
  drawGlowDisc(img, {W * 0.2f, H * 0.3f}, H * 0.06f, hex(0xFFF0D0), hex(0xFFC8A0));
  const Color layers[] = {hex(0xA8BCC4), hex(0x7E9AA4), hex(0x4E6E72), hex(0x2E4A48)};
  // Each pass draws a lower, darker range and then a veil of mist over everything so far. The
  // farthest range ends up under four veils, and at its base keeps about 0.65 to the fourth power,
  // or 18 percent, of its own colour; the nearest lies under one.
  for (int i = 0; i < 4; ++i) {
    float base = float(water) + 2;
    drawKarstRange(img, base, H * (0.18f - i * 0.02f), H * (0.5f - i * 0.06f), 5 + i, layers[i], 141 + i);
    // Mist between the ranges.
    fillRect(img, {0, H * 0.45f, W, base - H * 0.45f},
             linearGradient({0, H * 0.45f}, {0, base}, withAlpha(hex(0xF0E8E0), 0.0f), withAlpha(hex(0xF0E8E0), 0.35f)));
  }
  drawPagoda(img, W * 0.66f, H * 0.56f, W * 0.1f, H * 0.3f, 5, hex(0xB84A2A), hex(0x2A2A2A));
  reflectBelow(img, water, hex(0x5A7A7A), 0.55f, 145);
  // A small boat on the river.
  float bx = W * 0.36f, by = H * 0.86f;
  // The hull is in fixed pixels, 44 wide at the top, 28 at the bottom and 6 deep, and is drawn
  // after the reflection so it sits on the water.
  fillPolygon(img, {{bx - 22, by}, {bx + 22, by}, {bx + 14, by + 6}, {bx - 14, by + 6}}, solid(hex(0x3A2A1A)));
  drawCurvedRoof(img, bx, by - 10, 10, 8, hex(0x5A4A2A));
}

void paris(Image& img) {
  float W = float(img.width), H = float(img.height);
  int water = static_cast<int>(H * 0.8f);
  fillSky(img, 0, water, hex(0x4A4A8A), hex(0xC88AB0), hex(0xFFC8A0), 0.7f);
  drawGlowDisc(img, {W * 0.2f, H * 0.55f}, H * 0.05f, hex(0xFFE0C0), hex(0xFFA080));
  drawLatticeTower(img, W * 0.62f, H * 0.7f, W * 0.2f, H * 0.64f, hex(0x3A3044));
  // The blocks follow the tower so that they stand in front of it.
  drawMansardBlocks(img, 0, W, float(water), H * 0.16f, 151);
  // Quay lamps.
  for (float x = 12; x < W; x += 48) {
    // Lamps are spaced 48 pixels apart rather than by a fraction of the width, so a wider picture
    // gets more of them: 300 pixels holds six, at 12 to 252.
    strokeLine(img, {x, float(water)}, {x, water - H * 0.1f}, 1.5f, solid(hex(0x2A2A30)));
    fillCircle(img, {x, water - H * 0.1f}, 5, solid(withAlpha(hex(0xFFE08A), 0.35f)));
    fillCircle(img, {x, water - H * 0.1f}, 2, solid(hex(0xFFF0C0)));
  }
  reflectBelow(img, water, hex(0x3A3A5A), 0.55f, 152);
}

}  // namespace

Image makeCityPicture(int w, int h, int mapIndex) {
  Image img(w, h, {0, 0, 0, 255});
  // Index 2 has no case of its own: New York is the default, so an index out of range also gives a
  // complete picture.
  switch (mapIndex) {
    case 0: tokyo(img); break;
    case 1: hanoi(img); break;
    case 3: nevada(img); break;
    case 4: china(img); break;
    case 5: paris(img); break;
    default: newYork(img); break;
  }
  // Inset by half its thickness, the frame fills exactly the outer 3 pixels at the straight sides.
  // It comes last so that no scenery covers it.
  strokeRoundedRect(img, inset({0, 0, float(w), float(h)}, 1.5f), 6, 3, solid(withAlpha(palette::night, 0.8f)));
  return img;
}

}  // namespace art

// Each city's far skyline: a band of silhouettes with its landmarks, clear above them, that
// the sky wraps round the horizon. It stands for everything past the drawing distance, so the
// tower, the arch or the pagodas read from the road at the cost of one texture lookup.
// The band repeats twice round the sky; its bottom row sits on the horizon.
#include "content/art/canvas.h"
#include "content/art/generators.h"
#include "content/art/landmarks.h"
#include "content/art/noise.h"
#include "content/art/scenery.h"

namespace art {

namespace {

void tokyo(Image& img, float W, float B) {
  SkylineStyle far{hex(0x241a40), hex(0xFFE27A), 0.5f, 14, 44, 10, 26, 1.5f, true};
  drawSkyline(img, 0, W, B, far, 401);
  SkylineStyle near{hex(0x140f28), hex(0x9FE8FF), 0.45f, 20, 60, 14, 34, 2, true};
  drawSkyline(img, 0, W * 0.4f, B, near, 402);
  drawSkyline(img, W * 0.6f, W, B, near, 403);
  drawBroadcastTower(img, W * 0.3f, B, 26, 118, hex(0xFF4A2A), hex(0xF4F4F4));
  drawSpireTower(img, W * 0.72f, B, 34, 96, hex(0x1E1A34), hex(0xBFE4FF));
  Rng rng(404);
  const Color neon[] = {hex(0xFF2AD4), hex(0x2AF0FF), hex(0xFFE02A), hex(0x7A5CFF)};
  for (int i = 0; i < 40; ++i) {
    float x = rng.range(0.0f, W), y = B - rng.range(6.0f, 40.0f);
    fillRect(img, {x, y, rng.value() < 0.5f ? 3.0f : 10.0f, rng.value() < 0.5f ? 8.0f : 3.0f}, solid(neon[rng.range(0, 4)]));
  }
}

void hanoi(Image& img, float W, float B) {
  SkylineStyle far{hex(0x8A7A86), hex(0xFFE6B0), 0.1f, 8, 26, 12, 28, 1.5f, false};
  drawSkyline(img, 0, W, B, far, 411);
  drawTubeHouses(img, 0, W * 0.35f, B, 18, 36, 412);
  drawTubeHouses(img, W * 0.55f, W, B, 16, 34, 413);
  // The lake's temple on its island and a tall tower block behind.
  const float cx = W * 0.45f;
  fillRect(img, {cx - 12, B - 22, 24, 22}, solid(hex(0xD8C8A0)));
  drawCurvedRoof(img, cx, B - 30, 20, 10, hex(0x6A2A1A));
  fillRect(img, {cx - 7, B - 40, 14, 10}, solid(hex(0xD8C8A0)));
  drawCurvedRoof(img, cx, B - 46, 14, 8, hex(0x6A2A1A));
  drawSpireTower(img, W * 0.8f, B, 30, 90, hex(0x7A8496), hex(0xE8F0FF));
  // Wires strung over the street.
  for (float x0 = 0; x0 < W; x0 += 128)
    for (int k = 0; k <= 16; ++k) {
      float t = static_cast<float>(k) / 16;
      fillRect(img, {x0 + t * 128, B - 48 + 10 * t * (1 - t) * 4, 8, 1}, solid(hex(0x1A1A22)));
    }
}

void newYork(Image& img, float W, float B) {
  SkylineStyle far{hex(0x6A7E98), hex(0xE8F0FF), 0.2f, 30, 80, 10, 24, 1.5f, true};
  drawSkyline(img, 0, W, B, far, 421);
  SkylineStyle near{hex(0x46526A), hex(0xD8E6FF), 0.3f, 40, 100, 14, 30, 2, true};
  drawSkyline(img, 0, W * 0.3f, B, near, 422);
  drawSkyline(img, W * 0.45f, W * 0.75f, B, near, 423);
  drawSpireTower(img, W * 0.38f, B, 40, 124, hex(0x3A465C), hex(0xC8D8F0));
  drawSpireTower(img, W * 0.86f, B, 34, 110, hex(0x4A566C), hex(0xC8D8F0));
  drawSuspensionBridge(img, W * 0.02f, W * 0.28f, B - 10, 60, hex(0x2A3040));
}

void nevada(Image& img, float W, float B) {
  drawMesa(img, 0, W * 0.3f, B, 46, hex(0xB0603A), 431);
  drawMesa(img, W * 0.42f, W * 0.62f, B, 34, hex(0xA85A36), 432);
  drawMesa(img, W * 0.75f, W, B, 56, hex(0xB86A42), 433);
  // The casino strip, far off and lit.
  SkylineStyle strip{hex(0x6A5A6A), hex(0xFFE08A), 0.6f, 12, 52, 8, 20, 1.5f, true};
  drawSkyline(img, W * 0.3f, W * 0.42f, B, strip, 434);
  drawSpireTower(img, W * 0.36f, B, 12, 80, hex(0x7A6A7A), hex(0xFFE8A0));
  for (float x = W * 0.3f; x < W * 0.42f; x += 6) fillRect(img, {x, B - 3, 3, 3}, solid(hex(0xFF5AC8)));
}

void china(Image& img, float W, float B) {
  const Color layers[] = {hex(0xA8BCC4), hex(0x7E9AA4), hex(0x5E7A7E)};
  for (int i = 0; i < 3; ++i) drawKarstRange(img, B, 30.0f - i * 6, 100.0f - i * 22, 7 + i * 2, layers[i], 441 + i);
  drawPagoda(img, W * 0.25f, B, 40, 104, 7, hex(0xB84A2A), hex(0x2A2A2A));
  drawPagoda(img, W * 0.7f, B, 30, 76, 5, hex(0xC85A3A), hex(0x2A2A2A));
  drawSuspensionBridge(img, W * 0.4f, W * 0.6f, B - 8, 36, hex(0x8A2A22));
}

void paris(Image& img, float W, float B) {
  drawMansardBlocks(img, 0, W, B, 22, 451);
  drawLatticeTower(img, W * 0.3f, B, 60, 126, hex(0x4A3E44));
  // The arch: two piers under an attic, a vault between.
  const float ax = W * 0.72f, aw = 50, ah = 46;
  fillRect(img, {ax - aw * 0.5f, B - ah, aw, ah}, solid(hex(0xB8AE98)));
  fillRect(img, {ax - aw * 0.5f - 2, B - ah - 4, aw + 4, 5}, solid(hex(0xA89E88)));
  fillEllipse(img, {ax, B - ah * 0.5f}, aw * 0.16f, ah * 0.3f, eraser());
  fillRect(img, {ax - aw * 0.16f, B - ah * 0.5f, aw * 0.32f, ah * 0.5f}, eraser());
  // A dome on the far bank.
  fillCircle(img, {W * 0.9f, B - 30}, 14, solid(hex(0xC8B880)));
  fillRect(img, {W * 0.9f - 18, B - 30, 36, 30}, solid(hex(0xB8AE98)));
}

}  // namespace

Image makeSkylineBand(int w, int h, int city) {
  Image img(w, h);  // clear: the sky shows above the silhouettes
  const float W = float(w), B = float(h);
  switch (city) {
    case 0: tokyo(img, W, B); break;
    case 1: hanoi(img, W, B); break;
    case 3: nevada(img, W, B); break;
    case 4: china(img, W, B); break;
    case 5: paris(img, W, B); break;
    default: newYork(img, W, B); break;
  }
  return img;
}

}  // namespace art

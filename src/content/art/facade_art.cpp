// Each city's own façades. A picture covers 24 x 24 units of wall (eight storeys of three
// units) and repeats both ways; it is drawn top to bottom as the wall stands, then flipped so
// its first row is the ground floor (v = 0 at the foot of the wall). Walls are light and
// neutral where the block's palette should show through; at night walls go dark and what
// glows (panes, signs, bulbs) stays bright, since the night material lights bright texels.
#include <algorithm>
#include <cmath>

#include "content/art/canvas.h"
#include "content/art/generators.h"
#include "content/art/noise.h"

namespace art {

namespace {

constexpr int FLOORS = 8;

struct Wall {
  Image& img;
  bool night;
  Rng rng;
  float W, H, floorH;
  Wall(Image& i, bool n, uint32_t seed)
      : img(i), night(n), rng(seed), W(float(i.width)), H(float(i.height)), floorH(float(i.height) / FLOORS) {}
  float floorTop(int f) const { return H - floorH * float(f + 1); }  // f = 0 is the ground floor
  Color wall(const Color& day) const { return night ? shade(day, 0.3f) : day; }
};

void stoneWall(Wall& w, const Color& day, float noise, uint32_t seed) {
  const Color base = w.wall(day);
  for (int y = 0; y < w.img.height; ++y)
    for (int x = 0; x < w.img.width; ++x) {
      float n = tileFbm(x * 4.0f / w.W, y * 4.0f / w.H, 4, 3, seed);
      w.img.set(x, y, toRgba8(shade(base, 1.0f - noise + n * noise * 2.0f)));
    }
}

// A pane: sky and cloud by day; at night lit (warm or cool) or dark, as `litShare` says.
void pane(Wall& w, const Rect& r, float litShare, const Color& daySky = hex(0x8FB4D8)) {
  if (w.night) {
    if (w.rng.value() < litShare) {
      Color warm = w.rng.value() < 0.25f ? hex(0xCFE6FF) : hex(0xFFD58A);
      fillRect(w.img, r, linearGradient({0, r.y}, {0, r.yMax()}, shade(warm, 1.05f), shade(warm, 0.75f)));
    } else {
      fillRect(w.img, r, solid(hex(0x0A0E1C)));
    }
    return;
  }
  fillRect(w.img, r, linearGradient({r.x, r.y}, {r.xMax(), r.yMax()}, mix(daySky, Color::white(), 0.45f), shade(daySky, 0.55f)));
  if (w.rng.value() < 0.3f) fillRect(w.img, {r.x, r.y, r.width, r.height * w.rng.range(0.2f, 0.6f)}, solid(hex(0xE6DDCC)));
}

// A row of glyph-like strokes: shop names in a script nobody has to read.
void signText(Wall& w, const Rect& r, const Color& ink) {
  float x = r.x + r.height * 0.2f;
  const float gh = r.height * 0.6f, y = r.y + r.height * 0.2f;
  while (x + gh * 0.7f < r.xMax() - r.height * 0.1f) {
    float gw = gh * w.rng.range(0.5f, 0.8f);
    fillRect(w.img, {x, y, gw, gh * 0.18f}, solid(ink));
    fillRect(w.img, {x + gw * w.rng.range(0.2f, 0.6f), y, gw * 0.2f, gh}, solid(ink));
    if (w.rng.value() < 0.6f) fillRect(w.img, {x, y + gh * 0.8f, gw, gh * 0.2f}, solid(ink));
    x += gw + gh * 0.25f;
  }
}

// A sign board: its own colour by day, bright at night.
void signBoard(Wall& w, const Rect& r, const Color& board, const Color& ink) {
  fillRect(w.img, r, solid(w.night ? mix(board, Color::white(), 0.2f) : board));
  signText(w, inset(r, 1.0f), ink);
}

// A shopfront across the ground floor: glass, a door, a fascia with the shop's name.
void shopfront(Wall& w, float x, float width, const Color& fascia, const Color& ink, bool awning) {
  const float top = w.floorTop(0), fh = w.floorH;
  fillRect(w.img, {x, top, width, fh}, solid(w.wall(hex(0x3A3430))));
  Rect glass{x + 2, top + fh * 0.34f, width - 4, fh * 0.62f};
  if (w.night) fillRect(w.img, glass, linearGradient({0, glass.y}, {0, glass.yMax()}, hex(0xFFE8B0), hex(0xE0A860)));
  else fillRect(w.img, glass, linearGradient({glass.x, glass.y}, {glass.xMax(), glass.yMax()}, hex(0x6A7E8A), hex(0x28323A)));
  fillRect(w.img, {x + width * 0.62f, glass.y, width * 0.16f, glass.height}, solid(w.night ? hex(0x8A5A2A) : hex(0x2A2420)));
  signBoard(w, {x + 1, top + 1, width - 2, fh * 0.28f}, fascia, ink);
  if (awning) {
    for (float sx = x; sx < x + width; sx += 6)
      fillRect(w.img, {sx, top + fh * 0.3f, 3, fh * 0.08f}, solid(shade(fascia, 0.7f)));
  }
}

// ---- Tokyo ----

void tokyoTower(Wall& w) {
  stoneWall(w, hex(0x9AA4B0), 0.05f, 301);
  // Glass in bands, thin mullions, a sign strip running up one side.
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (float x = 0; x < w.W; x += 16) pane(w, {x + 1, top + 4, 14, w.floorH - 9}, 0.7f, hex(0x6A90C0));
    fillRect(w.img, {0, top + w.floorH - 5, w.W, 5}, solid(w.wall(hex(0x5A6470))));
  }
  const Color neon[] = {hex(0xFF2A9A), hex(0x2AE0FF), hex(0xFFE02A), hex(0x9A5CFF)};
  Rect strip{w.W * 0.78f, w.floorTop(FLOORS - 1) + 6, 22, w.H - w.floorH - 10};
  fillRect(w.img, strip, solid(w.night ? neon[1] : hex(0xF4F4F0)));
  for (float y = strip.y + 4; y < strip.yMax() - 16; y += 20) {
    Color ink = w.night ? hex(0x10102A) : neon[0];
    fillRect(w.img, {strip.x + 5, y, 12, 3}, solid(ink));
    fillRect(w.img, {strip.x + 9, y, 3, 14}, solid(ink));
    fillRect(w.img, {strip.x + 5, y + 11, 12, 3}, solid(ink));
  }
  shopfront(w, 0, w.W * 0.5f, neon[0], hex(0xFFFFFF), false);
  shopfront(w, w.W * 0.5f, w.W * 0.5f, neon[3], hex(0x201020), false);
}

void tokyoArcade(Wall& w) {
  stoneWall(w, hex(0xC8C4BC), 0.08f, 311);
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (int c = 0; c < 5; ++c) {
      Rect r{c * w.W / 5 + 6, top + 7, w.W / 5 - 12, w.floorH - 14};
      pane(w, r, 0.55f);
      if (w.rng.value() < 0.35f) fillRect(w.img, {r.x + 2, r.yMax() + 1, 10, 6}, solid(w.wall(hex(0xE8E8E4))));  // air conditioner
    }
  }
  // Vertical signs stacked over each other, the street's look.
  const Color boards[] = {hex(0xE8202A), hex(0xFFD02A), hex(0x1AA0E8), hex(0xF060C0), hex(0x30C060)};
  for (int s = 0; s < 3; ++s) {
    float x = 12 + s * 84.0f;
    for (float y = w.floorTop(FLOORS - 2); y < w.floorTop(1); y += 34) {
      Rect r{x, y, 18, 30};
      const Color& b = boards[w.rng.range(0, 5)];
      fillRect(w.img, r, solid(w.night ? mix(b, Color::white(), 0.25f) : b));
      for (float gy = y + 4; gy < y + 26; gy += 9) fillRect(w.img, {x + 4, gy, 10, 5}, solid(w.night ? hex(0x200810) : Color::white()));
    }
  }
  shopfront(w, 0, w.W * 0.34f, boards[1], hex(0x201008), true);
  shopfront(w, w.W * 0.34f, w.W * 0.33f, boards[0], hex(0xFFFFFF), true);
  shopfront(w, w.W * 0.67f, w.W * 0.33f, boards[2], hex(0xFFFFFF), true);
}

// ---- Hanoi: narrow tube houses, three to a picture ----

void hanoiShophouse(Wall& w) {
  stoneWall(w, hex(0xF2EEE4), 0.1f, 321);
  const Color shutters[] = {hex(0x2E7A5A), hex(0x3A6A9A), hex(0x7A4A2A)};
  const Color boards[] = {hex(0xD8262A), hex(0xF0C020), hex(0x2060B0)};
  const float house = w.W / 3;
  for (int h = 0; h < 3; ++h) {
    float x0 = h * house;
    fillRect(w.img, {x0, 0, 2, w.H}, solid(w.wall(hex(0x8A8478))));  // party wall
    const Color& sh = shutters[w.rng.range(0, 3)];
    for (int f = 1; f < FLOORS; ++f) {
      float top = w.floorTop(f);
      // Two tall French windows with their shutters folded open, a railing across.
      for (int k = 0; k < 2; ++k) {
        Rect door{x0 + 12 + k * 36.0f, top + 5, 22, w.floorH - 7};
        fillRect(w.img, door, solid(w.night ? (w.rng.value() < 0.6f ? hex(0xFFC870) : hex(0x141010)) : hex(0x2A2622)));
        fillRect(w.img, {door.x - 6, door.y, 6, door.height}, solid(w.wall(sh)));
        fillRect(w.img, {door.xMax(), door.y, 6, door.height}, solid(w.wall(sh)));
        for (float ly = door.y + 3; ly < door.yMax(); ly += 4) {
          fillRect(w.img, {door.x - 6, ly, 6, 1}, solid(shade(w.wall(sh), 0.7f)));
          fillRect(w.img, {door.xMax(), ly, 6, 1}, solid(shade(w.wall(sh), 0.7f)));
        }
      }
      fillRect(w.img, {x0 + 4, top + w.floorH - 12, house - 8, 2}, solid(hex(0x2A2A2A)));
      for (float rx = x0 + 5; rx < x0 + house - 4; rx += 4) fillRect(w.img, {rx, top + w.floorH - 12, 1, 10}, solid(hex(0x2A2A2A)));
    }
    // Ground floor: a rolling shutter half up over the shop, and its sign.
    float top = w.floorTop(0);
    fillRect(w.img, {x0 + 3, top, house - 6, w.floorH}, solid(w.night ? hex(0xFFD898) : hex(0x3A3230)));
    fillRect(w.img, {x0 + 3, top, house - 6, w.floorH * 0.35f}, solid(w.wall(hex(0xA8A8A4))));
    for (float ly = top; ly < top + w.floorH * 0.35f; ly += 2) fillRect(w.img, {x0 + 3, ly, house - 6, 1}, solid(w.wall(hex(0x84847E))));
    signBoard(w, {x0 + 6, top - 12, house - 12, 11}, boards[h], h == 1 ? hex(0xB01010) : hex(0xFFF4C0));
  }
}

// ---- New York ----

void newYorkBrick(Wall& w) {
  const Color brick = w.wall(hex(0xB4624A));
  for (int y = 0; y < w.img.height; ++y)
    for (int x = 0; x < w.img.width; ++x) {
      int offset = (y / 4 % 2) * 4;
      float n = tileFbm(x * 4.0f / w.W, y * 4.0f / w.H, 4, 3, 331) * 0.2f;
      Color c = shade(brick, 0.9f + n);
      if (y % 4 == 0 || (x + offset) % 8 == 0) c = shade(c, 0.72f);
      w.img.set(x, y, toRgba8(c));
    }
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (int c = 0; c < 4; ++c) {
      Rect r{c * 64.0f + 14, top + 6, 36, w.floorH - 12};
      fillRect(w.img, inset(r, -2), solid(w.wall(hex(0xE8E2D4))));  // frame
      pane(w, r, 0.5f, hex(0x5A6A80));
      fillRect(w.img, {r.x, r.y + r.height * 0.5f - 1, r.width, 2}, solid(w.wall(hex(0xE8E2D4))));  // sash
      fillRect(w.img, {r.x - 4, r.y - 5, r.width + 8, 3}, solid(w.wall(hex(0xD8D0C0))));  // lintel
    }
  }
  // A fire escape: landings at every floor, ladders zigzagging between them.
  const Color iron = hex(0x1A1A1C);
  for (int f = 1; f < FLOORS; ++f) {
    float y = w.floorTop(f) + w.floorH - 4;
    fillRect(w.img, {70, y, 116, 3}, solid(iron));
    fillRect(w.img, {70, y - 10, 116, 1.5f}, solid(iron));
    for (float x = 70; x <= 186; x += 12) fillRect(w.img, {x, y - 10, 1.5f, 10}, solid(iron));
    bool right = f % 2 == 0;
    strokeLine(w.img, {right ? 90.0f : 166.0f, y}, {right ? 166.0f : 90.0f, y - w.floorH + 3}, 2, solid(iron));
  }
  shopfront(w, 0, 128, hex(0x1A4A2A), hex(0xF0E0A0), true);
  shopfront(w, 128, 128, hex(0x8A1A1A), hex(0xFFFFFF), true);
}

void newYorkOffice(Wall& w) {
  stoneWall(w, hex(0xD8D2C4), 0.06f, 341);
  // Piers running up between recessed columns of windows, dark spandrels between floors.
  for (int c = 0; c < 8; ++c) {
    float x = c * 32.0f + 6;
    for (int f = 1; f < FLOORS; ++f) {
      float top = w.floorTop(f);
      fillRect(w.img, {x, top, 20, w.floorH}, solid(w.wall(hex(0x4A4E56))));
      pane(w, {x + 2, top + 3, 16, w.floorH - 8}, 0.6f, hex(0x7A9AC0));
    }
  }
  fillRect(w.img, {0, w.floorTop(1) + w.floorH - 4, w.W, 4}, solid(w.wall(hex(0xB8B0A0))));
  // Lobby: tall glass and revolving doors.
  float top = w.floorTop(0);
  fillRect(w.img, {0, top, w.W, w.floorH}, solid(w.wall(hex(0x2A2C30))));
  for (float x = 4; x < w.W; x += 32) pane(w, {x, top + 4, 24, w.floorH - 6}, 0.9f, hex(0x6A7A8A));
  fillRect(w.img, {96, top + 2, 64, 6}, solid(hex(0xC8A040)));
}

// ---- Nevada: stucco motels and casinos ----

void nevadaStucco(Wall& w) {
  stoneWall(w, hex(0xE8C8A0), 0.12f, 351);
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (int c = 0; c < 3; ++c) {
      Rect r{c * 85.0f + 26, top + 9, 32, w.floorH - 16};
      fillRect(w.img, inset(r, -3), solid(w.wall(hex(0x7A4A2A))));
      pane(w, r, 0.5f, hex(0x7AA8D0));
    }
    fillRect(w.img, {0, top, w.W, 3}, solid(w.wall(hex(0xC89A6A))));
  }
  // Doors along a shaded walkway and a motel sign.
  float top = w.floorTop(0);
  fillRect(w.img, {0, top, w.W, 5}, solid(w.wall(hex(0x6A3A20))));
  for (float x = 10; x < w.W; x += 42) {
    fillRect(w.img, {x, top + 8, 18, w.floorH - 8}, solid(w.wall(hex(0x3A5A7A))));
    fillRect(w.img, {x + 22, top + 10, 14, 10}, solid(w.night ? hex(0xFFD080) : hex(0x5A7A9A)));
  }
  signBoard(w, {40, w.floorTop(2) + 4, 176, 20}, hex(0x1AA8A0), hex(0xFFF8E0));
}

void nevadaCasino(Wall& w) {
  stoneWall(w, hex(0xF0E4D0), 0.05f, 361);
  const Color gold = hex(0xE8B030), red = hex(0xC81A2A);
  for (int f = 2; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (float x = 0; x < w.W; x += 16) pane(w, {x + 2, top + 4, 12, w.floorH - 8}, 0.8f, hex(0xC8A060));
  }
  // Two floors of marquee: bands of bulbs round a red panel with the house's name.
  Rect panel{0, w.floorTop(1), w.W, w.floorH * 2};
  fillRect(w.img, panel, solid(w.night ? mix(red, Color::white(), 0.15f) : red));
  for (float x = 4; x < w.W; x += 8) {
    Color bulb = w.night ? hex(0xFFF4C0) : gold;
    fillCircle(w.img, {x, panel.y + 4}, 2.2f, solid(bulb));
    fillCircle(w.img, {x, panel.yMax() - 4}, 2.2f, solid(bulb));
  }
  signText(w, {12, panel.y + 14, w.W - 24, 30}, w.night ? hex(0xFFFFFF) : gold);
  float top = w.floorTop(0);
  fillRect(w.img, {0, top, w.W, w.floorH}, solid(w.wall(hex(0x2A1A1A))));
  for (float x = 8; x < w.W; x += 64) pane(w, {x, top + 6, 48, w.floorH - 6}, 1.0f, hex(0xC89A50));
}

// ---- China ----

void chinaBlock(Wall& w) {
  // White tiles with blue glass and shop signs in red and gold.
  const Color tile = w.wall(hex(0xECECE6));
  for (int y = 0; y < w.img.height; ++y)
    for (int x = 0; x < w.img.width; ++x) {
      Color c = shade(tile, 0.96f + tileFbm(x * 4.0f / w.W, y * 4.0f / w.H, 4, 2, 371) * 0.08f);
      if (x % 8 == 0 || y % 8 == 0) c = shade(c, 0.88f);
      w.img.set(x, y, toRgba8(c));
    }
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (int c = 0; c < 4; ++c) {
      Rect r{c * 64.0f + 10, top + 7, 44, w.floorH - 13};
      fillRect(w.img, inset(r, -2), solid(w.wall(hex(0x9A9A9A))));
      pane(w, r, 0.5f, hex(0x4A8AB0));
      fillRect(w.img, {r.x + r.width * 0.5f - 1, r.y, 2, r.height}, solid(w.wall(hex(0x9A9A9A))));
      if (w.rng.value() < 0.3f) fillRect(w.img, {r.x, r.yMax() + 1, r.width, 4}, solid(w.wall(hex(0xB8B8B0))));  // a cage for plants
    }
  }
  const Color red = hex(0xC8141A), gold = hex(0xF8D040);
  shopfront(w, 0, 128, red, gold, false);
  shopfront(w, 128, 128, gold, red, false);
  signBoard(w, {200, w.floorTop(4), 24, w.floorH * 3}, red, gold);
}

void chinaHall(Wall& w) {
  // Grey brick, red columns and a wooden lattice at every window.
  const Color brick = w.wall(hex(0x8A8C8A));
  for (int y = 0; y < w.img.height; ++y)
    for (int x = 0; x < w.img.width; ++x) {
      int offset = (y / 5 % 2) * 6;
      Color c = shade(brick, 0.92f + tileFbm(x * 4.0f / w.W, y * 4.0f / w.H, 4, 3, 381) * 0.16f);
      if (y % 5 == 0 || (x + offset) % 12 == 0) c = shade(c, 0.8f);
      w.img.set(x, y, toRgba8(c));
    }
  const Color red = w.wall(hex(0xA8201A)), wood = w.wall(hex(0x6A3A1A));
  for (float x = 0; x < w.W; x += 64) fillRect(w.img, {x, 0, 8, w.H}, solid(red));
  for (int f = 0; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (float x = 16; x < w.W; x += 64) {
      Rect r{x, top + 6, 40, w.floorH - 10};
      fillRect(w.img, r, solid(w.night ? (w.rng.value() < 0.6f ? hex(0xFFB060) : hex(0x1A1008)) : hex(0x2A1C14)));
      for (float lx = r.x; lx < r.xMax(); lx += 6) fillRect(w.img, {lx, r.y, 1.5f, r.height}, solid(wood));
      for (float ly = r.y; ly < r.yMax(); ly += 6) fillRect(w.img, {r.x, ly, r.width, 1.5f}, solid(wood));
    }
    fillRect(w.img, {0, top, w.W, 3}, solid(w.wall(hex(0x3A4A40))));
  }
}

// ---- Paris: Haussmann stone ----

void parisHaussmann(Wall& w) {
  stoneWall(w, hex(0xF0E6D2), 0.07f, 391);
  const Color line = w.wall(hex(0xC8BCA4)), iron = hex(0x1C1C20);
  // Courses of stone.
  for (float y = 0; y < w.H; y += 8) fillRect(w.img, {0, y, w.W, 1}, solid(line));
  for (int f = 1; f < FLOORS; ++f) {
    float top = w.floorTop(f);
    for (int c = 0; c < 4; ++c) {
      Rect r{c * 64.0f + 18, top + 4, 28, w.floorH - 7};
      fillRect(w.img, inset(r, -3), solid(w.wall(hex(0xE4D8C0))));  // surround
      pane(w, r, 0.45f, hex(0x5A6478));
      fillRect(w.img, {r.x + r.width * 0.5f - 1, r.y, 2, r.height}, solid(w.wall(hex(0xF4EEE4))));
      fillRect(w.img, {r.x - 5, r.y - 5, r.width + 10, 3}, solid(w.wall(hex(0xD8CCB4))));  // cornice over it
      // Iron balconettes; the second and fifth floors have one balcony along the whole front.
      if (f != 1 && f != 4) {
        fillRect(w.img, {r.x - 2, r.yMax() - 8, r.width + 4, 1.5f}, solid(iron));
        for (float bx = r.x - 2; bx < r.xMax() + 2; bx += 3) fillRect(w.img, {bx, r.yMax() - 8, 1, 8}, solid(iron));
      }
    }
    if (f == 1 || f == 4) {
      float y = top + w.floorH - 9;
      fillRect(w.img, {0, y + 8, w.W, 2}, solid(w.wall(hex(0xC0B49C))));
      fillRect(w.img, {0, y, w.W, 1.5f}, solid(iron));
      for (float bx = 0; bx < w.W; bx += 3) fillRect(w.img, {bx, y, 1, 9}, solid(iron));
    }
  }
  // Shops under an awning, the stone rusticated around them.
  float top = w.floorTop(0);
  for (float y = top; y < w.H; y += 6) fillRect(w.img, {0, y, w.W, 1.5f}, solid(line));
  const Color awnings[] = {hex(0x1E4A32), hex(0x8A1A22), hex(0x1A2A5A), hex(0x6A3A1A)};
  for (int s = 0; s < 2; ++s) {
    float x = s * 128.0f + 10;
    Rect glass{x, top + 10, 108, w.floorH - 10};
    fillRect(w.img, glass, w.night ? linearGradient({0, glass.y}, {0, glass.yMax()}, hex(0xFFE0A0), hex(0xD09050))
                                   : linearGradient({glass.x, glass.y}, {glass.xMax(), glass.yMax()}, hex(0x7A8A90), hex(0x2A3236)));
    const Color& a = awnings[w.rng.range(0, 4)];
    fillRect(w.img, {x - 2, top + 2, 112, 10}, solid(w.night ? shade(a, 0.6f) : a));
    for (float sx = x; sx < x + 108; sx += 12) fillRect(w.img, {sx, top + 2, 6, 10}, solid(shade(w.night ? shade(a, 0.6f) : a, 1.35f)));
    signText(w, {x + 20, top - 9, 68, 9}, w.night ? hex(0xFFE8B0) : hex(0xC8A050));
  }
}

}  // namespace

Image makeCityFacade(int w, int h, int styleAndNight) {
  Image img(w, h);
  const int style = styleAndNight / 2;
  Wall wall(img, styleAndNight % 2 != 0, 1000u + static_cast<uint32_t>(styleAndNight));
  switch (static_cast<CityFacade>(style)) {
    case CityFacade::TokyoTower: tokyoTower(wall); break;
    case CityFacade::TokyoArcade: tokyoArcade(wall); break;
    case CityFacade::HanoiShophouse: hanoiShophouse(wall); break;
    case CityFacade::NewYorkBrick: newYorkBrick(wall); break;
    case CityFacade::NewYorkOffice: newYorkOffice(wall); break;
    case CityFacade::NevadaStucco: nevadaStucco(wall); break;
    case CityFacade::NevadaCasino: nevadaCasino(wall); break;
    case CityFacade::ChinaBlock: chinaBlock(wall); break;
    case CityFacade::ChinaHall: chinaHall(wall); break;
    case CityFacade::ParisHaussmann: parisHaussmann(wall); break;
  }
  // Rows top to bottom as drawn; the wall wants its ground floor first.
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h / 2; ++y)
    std::swap_ranges(img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)),
                     img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y + 1)),
                     img.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(h - 1 - y)));
  return img;
}

}  // namespace art

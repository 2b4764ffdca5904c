// Textures of the 3D world. All are power-of-two sized and wrap: noise is drawn from tiling
// lattices and every pattern's period divides the texture's size. Road-like textures run
// along v (the length of the road) and across u (its width).
#include <cmath>

#include "content/art/generators.h"
#include "content/art/noise.h"
#include "content/art/canvas.h"

namespace art {

namespace {
// Fills the image from a per-pixel function of (u, v) in texel units.
template <class F>
void paintTexels(Image& img, F f) {
  // Every texel goes through f exactly once, so a pattern has to compute its value from x and y
  // alone, with no neighbours to read.
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) img.set(x, y, toRgba8(f(x, y)));
  }
}

// Keeping the top 24 bits lets a float hold the number exactly, and dividing by 2^24 - 1 maps it
// to 0..1 with both ends possible.
float grain(int x, int y, uint32_t seed) { return static_cast<float>(hash2(x, y, seed) >> 8) / 16777215.0f; }

Color tarmacAt(int x, int y, int w, uint32_t seed) {
  // Both axes are divided by w, so the noise cells stay square on a tall texture. The pattern
  // closes along v when h is a whole multiple of w: with h = 2w the lattice simply runs through
  // twice.
  float n = tileFbm(x * 8.0f / w, y * 8.0f / w, 8, 3, seed);
  float g = grain(x, y, seed + 1);
  float v = 0.2f + n * 0.08f + (g - 0.5f) * 0.07f;
  // Roughly 1.5% of texels pass this threshold.
  if (g > 0.985f) v += 0.12f;  // bright stones in the mix
  return {v, v, v * 1.04f, 1.0f};
}
}  // namespace

Image makeAsphalt(int w, int h, int markings) {
  Image img(w, h);
  paintTexels(img, [&](int x, int y) { return tarmacAt(x, y, w, 201); });
  if (!markings) return img;
  // Edge lines and a dashed centre line (one dash per tile); worn by noise.
  auto line = [&](float u0, float u1, float v0, float v1, const Color& c) {
    // The end in v is truncated while the end in u is rounded up, so a thin line still covers a
    // column on a small texture. At w = 64 the centre line spans 31.36 to 32.64 and fills columns
    // 31 and 32.
    for (int y = static_cast<int>(v0 * h); y < static_cast<int>(v1 * h); ++y) {
      for (int x = static_cast<int>(u0 * w); x < static_cast<int>(std::ceil(u1 * w)); ++x) {
        float wear = tileNoise(x * 16.0f / w, y * 16.0f / h, 16, 202);
        img.blend(x, y, c, 0.75f + 0.25f * wear);
      }
    }
  };
  Color white = hex(0xEDEDE6);
  line(0.04f, 0.07f, 0.0f, 1.0f, white);
  line(0.93f, 0.96f, 0.0f, 1.0f, white);
  // The dash fills the first half of v only; the bare second half becomes the gap when tiles
  // repeat.
  line(0.49f, 0.51f, 0.0f, 0.5f, hex(0xF2C744));
  return img;
}

Image makeKerb(int w, int h, int) {
  Image img(w, h);
  int blocks = 2;
  paintTexels(img, [&](int x, int y) {
    // Multiplying before dividing matters in integers, since x / w alone is 0 for every x. At w =
    // 64, columns 0-31 are red and 32-63 white; an even block count keeps the colours alternating
    // across the seam.
    bool red = (x * blocks / w) % 2 == 0;
    Color base = red ? hex(0xC82222) : hex(0xEEEEEE);
    float across = (y + 0.5f) / h;
    // Brightness runs from 0.8 at both edges to 1.1 in the middle. There the white blocks reach
    // about 0.93 * 1.1 = 1.03, hence the clamping below.
    float bevel = 0.8f + 0.3f * std::sin(across * Mathf::PI);
    float n = (grain(x, y, 211) - 0.5f) * 0.08f;
    return Color{Mathf::clamp01(base.r * bevel + n), Mathf::clamp01(base.g * bevel + n), Mathf::clamp01(base.b * bevel + n), 1};
  });
  return img;
}

Image makeBarrier(int w, int h, int) {
  Image img(w, h);
  paintTexels(img, [&](int x, int y) {
    float v = (y + 0.5f) / h;
    float n = tileFbm(x * 8.0f / w, y * 2.0f / h, 8, 3, 221) * 0.12f + (grain(x, y, 222) - 0.5f) * 0.05f;
    float c = 0.62f + n;
    if (v < 0.12f) c += 0.12f;          // the cap catches the light
    if (v > 0.88f) c -= 0.15f;          // grime at the foot
    Color concrete{c, c, c * 0.98f, 1};
    if (v > 0.35f && v < 0.65f) {
      // Red and white chevrons, 8 per tile.
      int period = std::max(1, w / 8);
      // The shift grows with the distance from mid-height in both directions, which bends straight
      // stripes into a V. At h = 64 it reaches about 7.7 texels at the edge of the painted band.
      float phase = std::fmod(static_cast<float>(x) + std::fabs(v - 0.5f) * h * 0.8f, static_cast<float>(period)) / period;
      return phase < 0.5f ? mix(hex(0xD02A2A), concrete, 0.1f) : mix(hex(0xF4F4F4), concrete, 0.1f);
    }
    return concrete;
  });
  return img;
}

Image makeFacade(int w, int h, int variant) {
  // A variant packs two choices: 3 means style 1 at night. Any style above 1 takes the last wall
  // colour.
  int style = variant / 2;
  bool night = variant % 2 != 0;
  Image img(w, h);
  const int cols = 8, floors = 8;
  int cw = w / cols, fh = h / floors;
  Color wall = style == 0 ? hex(0x5A6C80) : style == 1 ? hex(0x8A4A36) : hex(0xC8BCA6);
  // Darkening happens before anything is painted, so the sills and floor bands derived from this
  // colour darken too.
  if (night) wall = shade(wall, 0.35f);
  paintTexels(img, [&](int x, int y) {
    float n = tileFbm(x * 4.0f / w, y * 4.0f / h, 4, 3, 231 + style) * 0.15f;
    Color c = shade(wall, 0.92f + n);
    if (style == 1) {  // brick courses
      // Bricks are 8 by 4 texels and odd courses move by half a brick. The whole pattern repeats
      // every 8 texels in both directions.
      int row = y / 4;
      int offset = (row % 2) * 4;
      if (y % 4 == 0 || (x + offset) % 8 == 0) c = shade(c, 0.75f);
    }
    return c;
  });
  for (int fy = 0; fy < floors; ++fy) {
    for (int cx = 0; cx < cols; ++cx) {
      // For style 0 the pane ends 5 texels above the next floor, exactly where the floor band
      // starts. Cells must be wider than 4 and taller than 8 texels to leave any glass.
      Rect win = style == 0 ? Rect{cx * cw + 2.0f, fy * fh + 3.0f, cw - 4.0f, fh - 8.0f}
                            : Rect{cx * cw + cw * 0.22f, fy * fh + fh * 0.22f, cw * 0.56f, fh * 0.56f};
      // The hash depends on the cell and style but not on night, so each window keeps its number
      // in both. The low 16 bits pick lit or blinds and the higher bits pick the tint, which keeps
      // the two choices apart.
      uint32_t hsh = hash2(cx, fy, 241 + style);
      float r = static_cast<float>(hsh & 0xffff) / 65535.0f;
      if (night) {
        bool lit = r < 0.45f;
        Color warm = (hsh >> 16) % 5 == 0 ? hex(0xBFE4FF) : hex(0xFFD98A);
        if (lit) {
          // The faint halo reaches 1.5 texels past the pane and has to go first, so that the pane
          // covers its middle.
          fillRect(img, inset(win, -1.5f), solid(withAlpha(warm, 0.25f)));
          fillRect(img, win, linearGradient({0, win.y}, {0, win.yMax()}, shade(warm, 1.1f), shade(warm, 0.8f)));
        } else {
          fillRect(img, win, solid(hex(0x0C1020)));
        }
      } else {
        Color sky = style == 0 ? hex(0x9EC4E8) : hex(0x6A8AAE);
        fillRect(img, win, linearGradient({win.x, win.y}, {win.xMax(), win.yMax()}, mix(sky, Color::white(), 0.4f), shade(sky, 0.6f)));
        // The same r sets how far the blinds hang: 0.1 covers 40% of the pane, and the longest
        // stay just under 60%.
        if (r < 0.3f) fillRect(img, {win.x, win.y, win.width, win.height * (0.3f + r)}, solid(hex(0xE8E0D0)));  // blinds
      }
      if (style != 0) fillRect(img, {win.x - 1, win.yMax(), win.width + 2, 2}, solid(shade(wall, 1.3f)));  // sill
    }
    if (style == 0) fillRect(img, {0, fy * fh + fh - 5.0f, float(w), 5}, solid(shade(wall, 0.7f)));  // floor band
  }
  return img;
}

Image makeGrass(int w, int h, int) {
  Image img(w, h);
  paintTexels(img, [&](int x, int y) {
    float n = tileFbm(x * 4.0f / w, y * 4.0f / h, 4, 4, 251);
    float g = grain(x, y, 252);
    Color base = mix(hex(0x2E5A1E), hex(0x5E8A2E), n);
    if (g > 0.9f) base = mix(base, hex(0x8AB04A), 0.5f);
    return shade(base, 0.92f + g * 0.16f);
  });
  return img;
}

Image makeSand(int w, int h, int) {
  Image img(w, h);
  paintTexels(img, [&](int x, int y) {
    float n = tileFbm(x * 4.0f / w, y * 4.0f / h, 4, 3, 261);
    // Six whole ripples fit the height, so the sine meets itself at the seam; the noise bends each
    // by up to 0.8 of a cycle.
    float ripple = 0.5f + 0.5f * std::sin((y * 6.0f / h + n * 0.8f) * 2.0f * Mathf::PI);
    float g = grain(x, y, 262);
    return shade(mix(hex(0xC89A5E), hex(0xE6C28A), n * 0.7f + ripple * 0.3f), 0.94f + g * 0.1f);
  });
  return img;
}

Image makeWater(int w, int h, int) {
  Image img(w, h);
  paintTexels(img, [&](int x, int y) {
    float n = tileFbm(x * 4.0f / w, y * 4.0f / h, 4, 4, 271);
    // Whole cycle counts on both axes, 3 and 5, make the slanted waves close at the edges.
    float wave = 0.5f + 0.5f * std::sin((x * 3.0f / w + y * 5.0f / h + n * 1.5f) * 2.0f * Mathf::PI);
    Color c = mix(hex(0x1A3A5A), hex(0x3A7A9A), n * 0.6f + wave * 0.4f);
    if (wave > 0.96f && n > 0.5f) c = mix(c, Color::white(), 0.5f);  // glints
    return c;
  });
  return img;
}

Image makeSidewalk(int w, int h, int) {
  Image img(w, h);
  int slab = std::max(4, w / 4);
  paintTexels(img, [&](int x, int y) {
    uint32_t s = hash2(x / slab, y / slab, 281);
    float tone = 0.62f + static_cast<float>(s % 100) / 100.0f * 0.08f;
    float g = (grain(x, y, 282) - 0.5f) * 0.06f;
    float c = tone + g;
    // Only the first row and column of a slab are darkened, so neighbouring slabs, and
    // neighbouring tiles, share one joint instead of doubling it.
    if (x % slab == 0 || y % slab == 0) c *= 0.6f;  // joints
    return Color{c, c * 0.98f, c * 0.95f, 1};
  });
  return img;
}

Image makeClouds(int w, int h, int) {
  // Coverage in every channel (the sky reads red): billows of noise, a few octaves deep.
  Image img(w, h);
  paintTexels(img, [&](int x, int y) {
    float n = tileFbm(x * 4.0f / w, y * 4.0f / h, 4, 5, 281);
    float m = tileFbm(x * 2.0f / w, y * 2.0f / h, 2, 2, 282);
    // The offset and gain cut the sum into clear sky and solid cloud: a weighted sum of 0.25 or
    // less gives 0, about 0.96 or more gives 1, and n = m = 0.5 gives 0.49.
    float v = Mathf::clamp01((n * 0.7f + m * 0.5f - 0.25f) * 1.4f);
    return Color{v, v, v, 1};
  });
  return img;
}

}  // namespace art

/*
 * Holds a picture as rows of four bytes per pixel, red, green, blue, alpha, with colour not
 * multiplied by alpha. Reads and writes of single pixels check their coordinates, so shapes may
 * run over the border without clipping first. Drawing goes through blending and erasing with a
 * coverage from 0 to 1; the bleeding pass belongs after all drawing, as it fills in colour around
 * the finished shapes.
 */
#include "content/art/image.h"

#include <algorithm>

namespace art {

Image::Image(int w, int h, Rgba8 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
  // Widening to size_t before multiplying keeps the byte count of a large picture from overflowing
  // int. Negative sizes have become 0 and give an empty buffer.
  pixels.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

Rgba8 Image::at(int x, int y) const {
  if (!contains(x, y)) return {};
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Replaces the pixel, alpha included, with no mixing.
void Image::set(int x, int y, Rgba8 c) {
  if (!contains(x, y)) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

Color Image::colorAt(int x, int y) const { return toColor(at(x, y)); }

void Image::blend(int x, int y, const Color& c, float coverage) {
  if (!contains(x, y) || coverage <= 0.0f) return;
  float sa = Mathf::clamp01(c.a * coverage);
  if (sa <= 0.0f) return;
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  if (sa >= 1.0f) {
    Rgba8 c8 = toRgba8(c);
    p[0] = c8.r, p[1] = c8.g, p[2] = c8.b, p[3] = 255;
    return;
  }
  // Half-covering white over opaque black gives 0.5 * 255 + 0.5, stored as 128; alpha stays 255.
  if (p[3] == 255) {  // onto an opaque picture: no alpha to divide out
    auto over = [&](uint8_t dst, float src) {
      return static_cast<uint8_t>(Mathf::clamp01(src * sa + dst / 255.0f * (1.0f - sa)) * 255.0f + 0.5f);
    };
    p[0] = over(p[0], c.r);
    p[1] = over(p[1], c.g);
    p[2] = over(p[2], c.b);
    return;
  }
  float da = p[3] / 255.0f;
  // Above zero here, because `sa` is, so the division below is defined. On a fully transparent
  // pixel `da` is 0 and the result is the source colour itself, untinted by the hidden one.
  float outA = sa + da * (1.0f - sa);
  auto channel = [&](uint8_t dst, float src) {
    float d = dst / 255.0f;
    float v = (src * sa + d * da * (1.0f - sa)) / outA;
    return static_cast<uint8_t>(Mathf::clamp01(v) * 255.0f + 0.5f);
  };
  p[0] = channel(p[0], c.r);
  p[1] = channel(p[1], c.g);
  p[2] = channel(p[2], c.b);
  p[3] = static_cast<uint8_t>(Mathf::clamp01(outA) * 255.0f + 0.5f);
}

void Image::erase(int x, int y, float coverage) {
  if (!contains(x, y) || coverage <= 0.0f) return;
  uint8_t& a = pixels[(static_cast<size_t>(y) * width + x) * 4 + 3];
  // Only alpha is scaled: coverage 0.5 takes 255 to 128. The colour bytes stay, even under alpha
  // 0.
  a = static_cast<uint8_t>(a * (1.0f - Mathf::clamp01(coverage)) + 0.5f);
}

Rgba8 toRgba8(const Color& c) {
  // Adding 0.5 rounds to nearest instead of truncating; clamping first keeps out-of-range colours
  // from wrapping.
  auto b = [](float v) { return static_cast<uint8_t>(Mathf::clamp01(v) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color toColor(Rgba8 c) { return Color::fromBytes(c.r, c.g, c.b, c.a); }

bool isUniform(const Image& image) {
  // An empty picture and a single pixel both count as uniform. Otherwise each pixel is compared
  // with the first, alpha included.
  if (image.pixels.size() <= 4) return true;
  for (size_t i = 4; i < image.pixels.size(); i += 4) {
    if (!std::equal(image.pixels.begin() + static_cast<long>(i),
                    image.pixels.begin() + static_cast<long>(i) + 4, image.pixels.begin())) {
      return false;
    }
  }
  return true;
}

// Gives transparent pixels the average colour of their neighbours while leaving their alpha at 0,
// so that filtered sampling at a shape's edge doesn't mix in black.
void bleedTransparentEdges(Image& image, int passes) {
  const int w = image.width, h = image.height;
  for (int pass = 0; pass < passes; ++pass) {
    // Reading from a copy makes the colour grow by one pixel per pass; in place, it would run
    // along the scan direction within a single pass.
    std::vector<uint8_t> source = image.pixels;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t i = (static_cast<size_t>(y) * w + x) * 4;
        if (source[i + 3] != 0) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            size_t j = (static_cast<size_t>(ny) * w + nx) * 4;
            // A neighbour counts if it is visible or was filled by an earlier pass.
            if (source[j + 3] == 0 && source[j] == 0 && source[j + 1] == 0 && source[j + 2] == 0) continue;
            for (int k = 0; k < 3; ++k) sum[k] += source[j + k];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int k = 0; k < 3; ++k) image.pixels[i + k] = static_cast<uint8_t>(sum[k] / count);
        changed = true;
      }
    }
    // Nothing transparent touched a coloured pixel, as in a fully opaque or wholly blank picture,
    // so further passes would change nothing.
    if (!changed) break;
  }
}

}  // namespace art

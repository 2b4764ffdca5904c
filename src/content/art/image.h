#pragma once
// A CPU picture: RGBA8, rows top to bottom, straight (not premultiplied) alpha, which is what
// the renderer uploads and blends with (src alpha, one minus src alpha).
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace art {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

struct ImageSize {
  int width = 0, height = 0;
  bool operator==(const ImageSize&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width * height * 4 bytes

  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  bool empty() const { return width <= 0 || height <= 0; }
  ImageSize size() const { return {width, height}; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // Out-of-range reads give transparent black; out-of-range writes are dropped.
  Rgba8 at(int x, int y) const;
  void set(int x, int y, Rgba8 c);
  Color colorAt(int x, int y) const;
  // Source-over of c, weighted by coverage in [0, 1].
  void blend(int x, int y, const Color& c, float coverage);
  // Scales the pixel's alpha by (1 - coverage): cuts holes.
  void erase(int x, int y, float coverage);
};

Rgba8 toRgba8(const Color& c);
Color toColor(Rgba8 c);
// True when every pixel is the same: a generator that drew nothing.
bool isUniform(const Image& image);
// Gives fully transparent pixels the colour of an opaque neighbour, so bilinear filtering at
// shape edges does not pull in black. Alpha is untouched.
void bleedTransparentEdges(Image& image, int passes = 2);

}  // namespace art

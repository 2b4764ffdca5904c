#pragma once
// A drawn frame read back as RGB rows from the top, for tests that look at pixels and keep
// pictures for people to look at.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/render/image_encoding.h"

struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows from the top

  std::array<int, 3> at(int x, int y) const {
    const uint8_t* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
    return {p[0], p[1], p[2]};
  }
  // Distinct colours over a coarse grid: a blank or single-colour frame has one or two.
  int distinctColours() const {
    std::set<int> seen;
    for (int y = 0; y < height; y += 8)
      for (int x = 0; x < width; x += 8) {
        auto c = at(x, y);
        seen.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
      }
    return static_cast<int>(seen.size());
  }
};

// The w x h pixels of the framebuffer bound for reading (the back buffer of the window, or a
// test's own target), after the drawing so far has finished.
inline Shot readShot(int w, int h) {
  glFinish();
  Shot shot;
  shot.width = w;
  shot.height = h;
  std::vector<uint8_t> upsideDown(static_cast<size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
  shot.rgb.resize(upsideDown.size());
  const size_t stride = static_cast<size_t>(w) * 3;
  for (int y = 0; y < h; ++y)
    std::copy_n(upsideDown.begin() + static_cast<long>(stride * (h - 1 - y)), stride,
                shot.rgb.begin() + static_cast<long>(stride * y));
  return shot;
}

// Writes the shot as a PNG; false when it cannot.
inline bool saveShot(const Shot& shot, const std::string& path) {
  const std::vector<uint8_t> png = ImageEncoding::encodePNG(shot.rgb.data(), shot.width, shot.height, 3);
  if (png.empty()) return false;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

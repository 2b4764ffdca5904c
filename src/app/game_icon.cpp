/*
 * Draws the icon from shapes scaled to the wanted size and writes it as PNG files into a theme's
 * folder tree. Each size is drawn afresh rather than shrunk from one picture. Writing stops at the
 * first failure and leaves the files already written in place.
 */
#include "app/game_icon.h"

#include <filesystem>
#include <fstream>

#include "content/art/canvas.h"
#include "content/art/icons.h"
#include "platform/render/image_encoding.h"

namespace GameIcon {
art::Image draw(int size) {
  using namespace art;
  const float s = static_cast<float>(size);
  Image image(size, size);
  const Rect tile{s * 0.04f, s * 0.04f, s * 0.92f, s * 0.92f};
  fillRoundedRect(image, tile, s * 0.18f, linearGradient({0, tile.y}, {0, tile.yMax()}, hex(0x1B2A6B), hex(0x0A0F24)));
  // The road and its finish line, ending above where the tile's corners round off.
  const Rect road{tile.x, s * 0.6f, tile.width, s * 0.18f};
  fillRect(image, road, solid(hex(0x2E2E36)));
  const int squares = 4;
  // Four rows fill the road's height: at size 256 the road is 46.08 high and a cell 11.52.
  const float cell = road.height / squares;
  for (int row = 0; row < squares; ++row)
    for (int column = 0; column < 2; ++column)
      fillRect(image, {s * 0.72f + column * cell, road.y + row * cell, cell, cell},
               solid((row + column) % 2 ? hex(0x111111) : hex(0xF2F2F2)));
  // Drawn after the road and the squares because the car overlaps both and must cover them.
  drawCarSilhouette(image, {s * 0.1f, s * 0.38f, s * 0.74f, s * 0.32f}, hex(0xE0242B), hex(0x9FD4FF), hex(0x151515));
  drawStar(image, {s * 0.76f, s * 0.24f}, s * 0.11f, solid(hex(0xFFD23F)));
  // The tile's edge, so the icon reads on a dark panel as well as a light one.
  strokeRoundedRect(image, tile, s * 0.18f, std::max(1.0f, s * 0.02f), solid(hex(0x6F86FF)));
  return image;
}

const int* sizes(int& count) {
  // Static, so the returned pointer stays valid after the call.
  static const int all[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
  count = static_cast<int>(std::size(all));
  return all;
}

bool writeThemeFolders(const std::string& folder, std::string& error) {
  int count = 0;
  const int* all = sizes(count);
  for (int i = 0; i < count; ++i) {
    const int n = all[i];
    const std::filesystem::path dir = std::filesystem::path(folder) / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::error_code ec;
    // With an error code this does not throw; a folder that could not be made shows up below, when
    // the file in it fails to open.
    std::filesystem::create_directories(dir, ec);
    art::Image icon = draw(n);
    std::vector<uint8_t> png = ImageEncoding::encodePNG(icon.pixels.data(), n, n, 4);
    std::ofstream out(dir / "circuitsix.png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
      error = "cannot write " + (dir / "circuitsix.png").string();
      return false;
    }
  }
  return true;
}
}  // namespace GameIcon

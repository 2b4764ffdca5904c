/*
 * Makes the race world's textures in two ways: pictures from the art library, and pictures painted
 * here pixel by pixel. A request through art or averageOfArt goes to sharedArt, which on the first
 * use of a name draws the picture, measures its mean colour and keeps both for the rest of the
 * process. The painted asphalt and kerb fill an RGBA buffer from a fixed seed, so the same
 * arguments give the same pixels. Headless runs take only the size of a library picture.
 */
#include "content/world/world_textures.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "content/art/art_library.h"
#include "content/world/world_random.h"
#include "platform/core/log.h"
#include "platform/device/device.h"

namespace WorldTextures {
namespace {


// Clamping comes first because shaded colours can pass 1: a channel of 1.0 at grain 1.08 would
// give 275, which does not fit a byte.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::clamp01(v) * 255.0f)); }

void put(std::vector<uint8_t>& px, int w, int x, int y, const Color& c) {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
  px[i] = toByte(c.r);
  px[i + 1] = toByte(c.g);
  px[i + 2] = toByte(c.b);
  px[i + 3] = toByte(c.a);
}

Color shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

art::ArtLibrary& artLibrary() {
  static art::ArtLibrary lib;
  return lib;
}

namespace {
// Headless runs never draw: the picture's size is all they need.
std::shared_ptr<Texture> sizeOfArt(std::string_view name) {
  const std::optional<art::TextureInfo> info = art::findTexture(name);
  if (!info) Debug::log("art: no picture named \"" + std::string(name) + "\"");
  const art::ImageSize size = info ? info->size : art::missingTexture().size();
  return Texture::sizeOnly(size.width, size.height, std::string(name));
}
}  // namespace

std::shared_ptr<Texture> fromArt(art::ArtLibrary& library, std::string_view name) {
  if (Device::isHeadless()) return sizeOfArt(name);
  // The library keeps its image, so the pixels are copied here, while drawArt owns its image and
  // moves them out.
  const art::Image& image = library.texture(name);
  return std::make_shared<Texture>(image.width, image.height, image.pixels, std::string(name));
}

std::shared_ptr<Texture> drawArt(std::string_view name) {
  if (Device::isHeadless()) return sizeOfArt(name);
  std::optional<art::Image> image = art::generateTexture(name);
  if (!image) image = art::missingTexture();
  return std::make_shared<Texture>(image->width, image->height, std::move(image->pixels), std::string(name));
}

namespace {
Color average(const Texture& texture) {
  const auto& px = texture.pixels();
  double r = 0, g = 0, b = 0;
  size_t n = px.size() / 4;
  if (n == 0) return Color::white();
  for (size_t i = 0; i < n; ++i) {
    r += px[i * 4];
    g += px[i * 4 + 1];
    b += px[i * 4 + 2];
  }
  double k = 1.0 / (255.0 * static_cast<double>(n));
  return {static_cast<float>(r * k), static_cast<float>(g * k), static_cast<float>(b * k), 1};
}

struct SharedArt {
  std::shared_ptr<Texture> texture;
  Color average;
};

const SharedArt& sharedArt(std::string_view name) {
  static std::map<std::string, SharedArt, std::less<>> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    auto texture = drawArt(name);
    // Measured before the texture pointer is moved into the cache entry.
    const Color mean = average(*texture);
    it = cache.emplace(std::string(name), SharedArt{std::move(texture), mean}).first;
  }
  return it->second;
}
}  // namespace

std::shared_ptr<Texture> art(std::string_view name) { return sharedArt(name).texture; }

Color averageOfArt(std::string_view name) { return sharedArt(name).average; }

std::shared_ptr<Texture> asphalt(const Color& road, const Color& marking, bool centreLine) {
  constexpr int W = 256, H = 256;
  std::vector<uint8_t> px(W * H * 4);
  WorldRandom rng(17);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      // Grain: fine speckle plus a soft band where tyres polish the lanes.
      float grain = 0.86f + 0.22f * rng.value();
      float u = (static_cast<float>(x) + 0.5f) / W;
      // Four humps across the road, zero at the edges, the middle and the quarter points; at a
      // peak such as u = 0.125 the road is 5% darker.
      float lane = std::fabs(std::sin(u * Mathf::PI * 4.0f));
      float polish = 1.0f - 0.05f * lane;
      Color c = shade(road, grain * polish);
      // With 256 columns these are columns 6 to 11 and, mirrored, 244 to 249.
      bool edge = (u > 0.025f && u < 0.045f) || (u > 0.955f && u < 0.975f);
      // Columns 126 to 129, on rows 0 to 127 only; the bare other half is the gap between dashes
      // when the texture repeats along v.
      bool dash = centreLine && std::fabs(u - 0.5f) < 0.008f && y < H / 2;
      if (edge || dash) c = shade(marking, 0.9f + 0.1f * rng.value());
      c.a = 1;
      put(px, W, x, y, c);
    }
  }
  auto t = std::make_shared<Texture>(W, H, std::move(px), "asphalt");
  return t;
}

std::shared_ptr<Texture> kerb(const Color& a, const Color& b) {
  constexpr int W = 64, H = 16;
  std::vector<uint8_t> px(W * H * 4);
  WorldRandom rng(23);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      Color c = x < W / 2 ? a : b;
      float k = 0.9f + 0.1f * rng.value();
      // The outer rows are darker: the kerb's rounded shoulder.
      if (y < 2 || y >= H - 2) k *= 0.75f;
      c = shade(c, k);
      c.a = 1;
      put(px, W, x, y, c);
    }
  auto t = std::make_shared<Texture>(W, H, std::move(px), "kerb");
  return t;
}

std::shared_ptr<Texture> white() {
  static std::shared_ptr<Texture> t = Texture::solid(4, 4, Color::white(), "white");
  return t;
}

}  // namespace WorldTextures

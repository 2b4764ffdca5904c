/*
 * Holds pictures as rows of four-byte RGBA pixels, while gl_resources prepares and frees their GPU
 * side. Writes go through editPixels, which counts them. The pixel store may be empty while the
 * size still holds, after sizeOnly or dropPixels, and the pixel accessors handle that case.
 */
#include "platform/render/texture.h"

#include <atomic>

#include "platform/core/log.h"
#include "platform/render/detail/gl_resources.h"

namespace {
// Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1.0 stays 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(Mathf::clamp01(v) * 255.0f + 0.5f); }
std::atomic<uint64_t> g_edits{0};
std::atomic<bool> g_dropPixelsOnceUploaded{false};
}  // namespace

void Texture::setDropPixelsOnceUploaded(bool on) { g_dropPixelsOnceUploaded = on; }
bool Texture::dropsPixelsOnceUploaded() { return g_dropPixelsOnceUploaded; }

// Swapping with an empty vector gives the memory back, where clear() would keep its capacity.
void Texture::dropPixels() const { std::vector<uint8_t>().swap(pixels_); }

uint64_t Texture::editCount() { return g_edits.load(std::memory_order_relaxed); }

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(std::move(rgba)) {
  const size_t wanted = static_cast<size_t>(width_) * height_ * 4;
  // A wrong size is logged and replaced by opaque magenta at the clamped size, so the buffer
  // matches width_ and height_ either way.
  if (width <= 0 || height <= 0 || pixels_.size() != wanted) {
    Debug::log("Texture " + name_ + ": " + std::to_string(pixels_.size()) + " bytes do not make a " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA picture");
    pixels_.assign(wanted, 0);
    for (size_t i = 0; i < wanted; i += 4) {
      pixels_[i] = 255;
      pixels_[i + 2] = 255;
      pixels_[i + 3] = 255;
    }
  }
}

std::shared_ptr<Texture> Texture::solid(int width, int height, Color color, std::string name) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = toByte(color.r);
    px[i + 1] = toByte(color.g);
    px[i + 2] = toByte(color.b);
    px[i + 3] = toByte(color.a);
  }
  return std::make_shared<Texture>(width, height, std::move(px), std::move(name));
}

std::shared_ptr<Texture> Texture::sizeOnly(int width, int height, std::string name) {
  auto t = std::make_shared<Texture>();
  t->name_ = std::move(name);
  t->width_ = std::max(width, 1);
  t->height_ = std::max(height, 1);
  return t;
}

Texture::~Texture() { gl_resources::freeTexture(gpu_); }

// The version rises when the reference is handed out, not when bytes are written, so call this
// again for each later round of edits. An empty store is first filled with transparent black,
// which makes indexing valid.
std::vector<uint8_t>& Texture::editPixels() {
  ++version_;
  g_edits.fetch_add(1, std::memory_order_relaxed);
  if (pixels_.empty()) pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  return pixels_;
}

// Coordinates outside the picture read the nearest edge pixel, whereas setPixel ignores them.
Color Texture::getPixel(int x, int y) const {
  if (pixels_.empty()) return Color(0, 0, 0, 0);
  x = Mathf::clamp(x, 0, width_ - 1);
  y = Mathf::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color::fromBytes(p[0], p[1], p[2], p[3]);
}

void Texture::setPixel(int x, int y, Color color) {
  // Tested before editPixels, so a write outside the picture leaves the version alone.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &editPixels()[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = toByte(color.r);
  p[1] = toByte(color.g);
  p[2] = toByte(color.b);
  p[3] = toByte(color.a);
}

uintptr_t Texture::nativeHandle() const { return gl_resources::prepareTexture(*this); }

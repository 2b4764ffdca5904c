/*
 * Manages off-screen targets, whose GL objects come and go separately from the C++ object, and
 * picture buffers in plain memory. One global pointer names the target that pixel reads use; it
 * does not own the target. Reading goes through the active renderer, and without graphics the
 * picture is filled with black instead.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/render/detail/gl_resources.h"
#include "platform/render/image_encoding.h"
#include "platform/render/renderer.h"

namespace {
RenderTexture* g_active = nullptr;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      depthBits_(depthBits == 0 || depthBits == 16 ? depthBits : 24) {}

RenderTexture::~RenderTexture() {
  // Otherwise later pixel reads would follow a dangling pointer.
  if (g_active == this) g_active = nullptr;
  release();
}

void RenderTexture::release() { gl_resources::freeTarget(gpu_); }

RenderTexture* RenderTexture::active() { return g_active; }
void RenderTexture::setActive(RenderTexture* target) { g_active = target; }

// Creates the GL objects if needed, so asking for the handle is enough to make the target exist.
uintptr_t RenderTexture::nativeHandle() {
  if (!gl_resources::prepareTarget(*this)) return 0;
  return gpu_.colorTexture;
}

Picture::Picture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      data_(static_cast<size_t>(width_) * height_ * 3, 0) {}

Color Picture::getPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 3];
  return Color::fromBytes(p[0], p[1], p[2]);
}

void Picture::readPixels(const Rect& source, int destX, int destY) {
  if (Renderer* r = Renderer::active(); r && r->hasGraphics()) {
    r->readPixels(source, *this, destX, destY);
    return;
  }
  // Headless: the targets hold nothing, so the copied area reads black.
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  // Clips to this picture only: destX -2 with a width of 5 blackens columns 0 to 2.
  for (int y = std::max(destY, 0); y < std::min(destY + h, height_); ++y)
    for (int x = std::max(destX, 0); x < std::min(destX + w, width_); ++x)
      std::fill_n(&data_[(static_cast<size_t>(y) * width_ + x) * 3], 3, uint8_t{0});
}

std::vector<uint8_t> Picture::encodeToPNG() const {
  return ImageEncoding::encodePNG(data_.data(), width_, height_, 3);
}

std::vector<uint8_t> Picture::encodeToJPG(int quality) const {
  return ImageEncoding::encodeJPG(data_.data(), width_, height_, 3, quality);
}

/*
 * Compresses 8-bit pixels to PNG or JPEG in memory. Both encoders check their arguments with
 * usable, then give stb the callback appendBytes, which adds each piece of output to the result
 * vector.
 */
#include "platform/render/image_encoding.h"

#include <stb/stb_image_write.h>

#include <string>

#include "platform/core/log.h"

namespace ImageEncoding {
namespace {
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// Keeps null pixels, empty sizes and two-channel pictures away from stb.
bool usable(const uint8_t* pixels, int width, int height, int channels, const char* what) {
  if (pixels && width > 0 && height > 0 && (channels == 1 || channels == 3 || channels == 4)) return true;
  Debug::log(std::string("Cannot encode ") + what + ": " + std::to_string(width) + "x" +
             std::to_string(height) + " with " + std::to_string(channels) + " channels");
  return false;
}
}  // namespace

std::vector<uint8_t> encodePNG(const uint8_t* pixels, int width, int height, int channels) {
  std::vector<uint8_t> out;
  if (!usable(pixels, width, height, channels, "PNG")) return out;
  // The stride width * channels means rows without padding: 100 RGB pixels take 300 bytes.
  if (!stbi_write_png_to_func(appendBytes, &out, width, height, channels, pixels, width * channels)) {
    Debug::log("PNG encoding failed");
    // Drops pieces written before the failure, so a partial file is never returned.
    out.clear();
  }
  return out;
}

std::vector<uint8_t> encodeJPG(const uint8_t* pixels, int width, int height, int channels, int quality) {
  std::vector<uint8_t> out;
  if (!usable(pixels, width, height, channels, "JPEG")) return out;
  quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
  if (!stbi_write_jpg_to_func(appendBytes, &out, width, height, channels, pixels, quality)) {
    Debug::log("JPEG encoding failed");
    out.clear();
  }
  return out;
}
}  // namespace ImageEncoding

#pragma once
// PNG and JPEG encoding of 8-bit pictures held in memory, rows from the top. An empty result
// means the picture was empty or the encoder failed (logged).
#include <cstdint>
#include <vector>

namespace ImageEncoding {
// channels: 1 (grey), 3 (RGB) or 4 (RGBA).
std::vector<uint8_t> encodePNG(const uint8_t* pixels, int width, int height, int channels);
// channels 1, 3 or 4 (alpha dropped); quality 1..100, clamped.
std::vector<uint8_t> encodeJPG(const uint8_t* pixels, int width, int height, int channels, int quality = 75);
}  // namespace ImageEncoding

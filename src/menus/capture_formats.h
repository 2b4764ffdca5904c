#pragma once
// The capture tool's file formats: a picture buffer (8-bit RGB, rows from the top) turned into
// the bytes of a file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Picture;

enum class CaptureFormat : int { RAW = 0, JPG = 1, PNG = 2, PPM = 3 };

// The value's name in lower case: "raw", "jpg", "png", "ppm" (an unknown value is a PPM).
std::string_view captureExtension(CaptureFormat format);

// "P6\n<W> <H>\n255\n"
std::string ppmHeader(int width, int height);

struct EncodedPicture {
  std::vector<uint8_t> header;  // empty for every format but PPM
  std::vector<uint8_t> data;    // empty when the PNG or JPEG encoder failed (it logs why)
};

// RAW: the buffer's bytes; PPM: the header and the same bytes; PNG and JPG: the platform's
// encoders with their default settings.
EncodedPicture encodePicture(CaptureFormat format, const Picture& picture);

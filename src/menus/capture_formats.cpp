/*
 * Encodes a picture as a header part and a data part; a writer has to put the header first, since
 * only the two together make a PPM file.
 */
#include "menus/capture_formats.h"

#include "platform/render/render_texture.h"

std::string_view captureExtension(CaptureFormat format) {
  switch (format) {
    case CaptureFormat::RAW: return "raw";
    case CaptureFormat::JPG: return "jpg";
    case CaptureFormat::PNG: return "png";
    case CaptureFormat::PPM: break;
  }
  // Reached by PPM and by values outside the enum, matching the default case in encodePicture, so
  // extension and content agree.
  return "ppm";
}

std::string ppmHeader(int width, int height) {
  return "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
}

EncodedPicture encodePicture(CaptureFormat format, const Picture& picture) {
  EncodedPicture out;
  switch (format) {
    case CaptureFormat::JPG:
      out.data = picture.encodeToJPG();
      break;
    case CaptureFormat::PNG:
      out.data = picture.encodeToPNG();
      break;
    case CaptureFormat::RAW:
      out.data = picture.rawData();
      break;
    // The raw bytes carry no size, so the header supplies it.
    default: {
      const std::string header = ppmHeader(picture.width(), picture.height());
      out.header.assign(header.begin(), header.end());
      out.data = picture.rawData();
      break;
    }
  }
  return out;
}

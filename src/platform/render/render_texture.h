#pragma once
// Off-screen render targets and the 8-bit RGB picture buffers read back from them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"

// A colour target of width x height with a depth buffer, for a camera to draw into. The GL
// objects are made on first use; headless it stays black.
class RenderTexture {
 public:
  // depthBits: 0, 16 or 24 (others are taken as 24).
  RenderTexture(int width, int height, int depthBits = 24);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  ~RenderTexture();

  int width() const { return width_; }
  int height() const { return height_; }
  int depthBits() const { return depthBits_; }

  // Frees the GL objects; the next use makes them again.
  void release();
  bool isCreated() const { return gpu_.framebuffer != 0; }

  // The target pixel reads come from; nullptr = the screen.
  static RenderTexture* active();
  static void setActive(RenderTexture* target);

  // The GL texture name of the colour buffer, for drawing it elsewhere (the GUI); 0 headless.
  uintptr_t nativeHandle();

  struct GpuTarget {
    unsigned framebuffer = 0, colorTexture = 0, depthBuffer = 0;
    uint64_t context = 0;
  };
  GpuTarget& gpuTarget() { return gpu_; }

 private:
  int width_, height_, depthBits_;
  GpuTarget gpu_;
};

// A picture buffer of 8-bit red, green and blue per pixel, rows from the top.
class Picture {
 public:
  Picture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // width * height * 3 bytes.
  const std::vector<uint8_t>& rawData() const { return data_; }
  std::vector<uint8_t>& rawData() { return data_; }
  Color getPixel(int x, int y) const;  // (x, y) from the top-left, clamped

  // Copies the pixels of source (pixels, top-left origin) of the active render target (or
  // the screen) to (destX, destY) of this picture; the part outside either is skipped.
  // Headless the copied area reads black.
  void readPixels(const Rect& source, int destX, int destY);

  std::vector<uint8_t> encodeToPNG() const;
  // quality 1..100.
  std::vector<uint8_t> encodeToJPG(int quality = 75) const;

 private:
  int width_, height_;
  std::vector<uint8_t> data_;
};

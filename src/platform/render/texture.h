#pragma once
// RGBA8 pictures for materials, particles and the HUD. The pixels stay on the CPU, so sizes
// and texels are readable headless; the GL backend uploads on first use and after edits. A
// run with one GL context for its whole life may have uploads drop the CPU copy
// (setDropPixelsOnceUploaded): the texture then reads as a size-only one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

class Texture {
 public:
  enum class Filter { Point, Bilinear, Trilinear };  // Trilinear needs mipmaps
  enum class Wrap { Repeat, Clamp };

  Texture() = default;
  // pixels: width * height * 4 bytes, rows from the top; a wrong size is logged and the
  // picture is filled with opaque magenta so the fault is plain to see.
  Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = "");
  // A single-colour picture.
  static std::shared_ptr<Texture> solid(int width, int height, Color color, std::string name = "");
  // A picture's size with no texels behind it, for headless runs that never draw: reads give
  // transparent black, and the first edit makes the texels (transparent black).
  static std::shared_ptr<Texture> sizeOnly(int width, int height, std::string name = "");
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Empty for a size-only picture, and for an uploaded one when uploads drop the pixels.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Write access to the pixels; re-uploaded on next use.
  std::vector<uint8_t>& editPixels();
  // (x, y) from the top-left, clamped to the picture.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color color);

  Filter filter = Filter::Trilinear;
  Wrap wrap = Wrap::Repeat;
  bool mipmaps = true;

  // The GL texture name for drawing this picture elsewhere (the GUI); uploads if needed.
  // 0 when no renderer with a GL context exists.
  uintptr_t nativeHandle() const;

  uint64_t version() const { return version_; }
  // Edits of every texture so far: a picture drawn by its GL name alone (the GUI) shows
  // different pixels after any edit.
  static uint64_t editCount();

  // Process-wide, off unless set: every upload frees the texture's CPU pixels, which only the
  // GL copy needs from then on. For the windowed game, whose one GL context outlives every
  // texture; never where a renderer may be made again and upload anew (tests).
  static void setDropPixelsOnceUploaded(bool on);
  static bool dropsPixelsOnceUploaded();
  // Frees the CPU pixels (the upload calls this when dropping is on).
  void dropPixels() const;
  struct GpuTexture {
    unsigned name = 0;
    uint64_t context = 0;
    uint64_t uploadedVersion = 0;
    int appliedFilter = -1, appliedWrap = -1;  // sampler state last set on the GL texture
  };
  GpuTexture& gpuTexture() const { return gpu_; }

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  mutable std::vector<uint8_t> pixels_;  // mutable: an upload may drop it (dropPixels)
  uint64_t version_ = 1;
  mutable GpuTexture gpu_;
};

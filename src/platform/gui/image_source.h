#pragma once
// A picture the GUI and the UI can draw: its pixel size is known headless (the HUD lays out
// from it); the GL texture is asked for only while a windowed GUI frame is being recorded.
#include <cstdint>

class ImageSource {
 public:
  virtual ~ImageSource() = default;
  // Pixels, used directly as reference units by the display layouts.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The GL texture name, uploaded on first use (called with the GL context current); 0 when
  // there is nothing to draw. Row 0 of the texture is the picture's top row.
  virtual uintptr_t nativeHandle() const = 0;
};

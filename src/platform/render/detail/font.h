#pragma once
// Private to the render library: a TrueType font baked into a coverage atlas for the 3D
// labels. CPU only; the sprite pass uploads the atlas.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

class FontAtlas {
 public:
  static constexpr int kFirst = 32, kLast = 255;  // Latin-1
  struct Glyph {
    float u0, v0, u1, v1;       // atlas coordinates
    float x0, y0, x1, y1;       // quad in pixels from the pen, y down
    float advance;              // pixels
    bool present = false;
  };

  // Loads and bakes the font at pixelHeight; nullptr (logged once per path) when the file is
  // missing or not a font. Atlases are cached by path for the process.
  static std::shared_ptr<FontAtlas> load(const std::string& path, float pixelHeight = 48.0f);
  static std::string defaultPath(bool bold);

  float pixelHeight() const { return pixelHeight_; }
  float ascent() const { return ascent_; }
  const Glyph* glyph(uint32_t codepoint) const;
  // Width in pixels of a line of text.
  float measure(const std::string& utf8) const;
  // The coverage atlas as an RGBA texture (coverage in every channel).
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Decodes UTF-8 into code points; bad bytes are skipped.
  static std::vector<uint32_t> decode(const std::string& utf8);

 private:
  float pixelHeight_ = 0, ascent_ = 0;
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  std::shared_ptr<Texture> texture_;
};

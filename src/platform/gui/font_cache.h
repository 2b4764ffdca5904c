#pragma once
// Baked glyphs for drawing text crisply at any screen scale: one glyph page (an ImGui font
// atlas of its own) per family, style and pixel size, holding the characters asked for so far.
// A page that needs more characters is replaced by a new one; the old page stays alive until the
// next frame begins, because draw commands of the current frame still point into it.
// Building works headless (CPU only); the windowed backend installs the GL upload.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/gui/font.h"

struct ImFont;
struct ImFontAtlas;

struct FontPage {
  FontPage();
  ~FontPage();
  std::unique_ptr<ImFontAtlas> atlas;
  ImFont* font = nullptr;  // owned by atlas
  int pixelSize = 0;
  uintptr_t texture = 0;         // GL name, 0 headless
  bool builtInFont = false;      // the family's file could not be read
  std::set<char32_t> requested;  // looked for, found or not
  unsigned lastUsedFrame = 0;

  // Pixels at this page's size.
  float advance(char32_t c) const;
};

class FontCache {
 public:
  static FontCache& instance();

  // Pixel sizes are rounded to a few steps (finer when small) so an animated scale does not bake
  // a page per frame; the rest of the scale is applied when drawing. At most kMaxPixelSize.
  static constexpr int kMaxPixelSize = 768;
  static int pixelBucket(float pixels);

  // The page of this face and size with every character of utf8 text looked for.
  const FontPage& page(const Font& font, FontStyle style, int pixelSize, std::string_view text);

  // Frees the pages replaced during the last frame and those unused for a while. Call at the
  // start of a frame, with the GL context current when windowed.
  void beginFrame();
  // Drops every page (shutdown, tests).
  void clear();

  // Installed by the windowed backend: upload a page's coverage (one byte a pixel) as a texture
  // that samples as white with that alpha, return its GL name; release it.
  std::function<uintptr_t(const unsigned char* coverage, int width, int height)> upload;
  std::function<void(uintptr_t)> release;

  int buildCount() const { return builds_; }

 private:
  FontCache() = default;
  using Key = std::tuple<std::string, int>;  // file path, pixel size
  std::unique_ptr<FontPage> build(const std::string& path, int pixelSize, std::set<char32_t> codepoints);
  const std::vector<unsigned char>* faceData(const std::string& path);
  void drop(std::unique_ptr<FontPage>& page);

  std::map<Key, std::unique_ptr<FontPage>> pages_;
  std::vector<std::unique_ptr<FontPage>> retired_;
  std::map<std::string, std::unique_ptr<std::vector<unsigned char>>> faces_;  // null: unreadable
  unsigned frame_ = 1;
  int builds_ = 0;
};

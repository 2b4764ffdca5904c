/*
 * Bakes a TrueType font into a square coverage texture with a table of quads and advances for code
 * points 32 to 255, and measures text against that table. load does the file reading and baking
 * once for each path and whole-pixel height, and keeps the result in a process-wide map. Text then
 * goes through decode, which yields code points, and glyph, which finds their table entries;
 * measure adds up the advances, so a character the font lacks adds no width.
 */
#include "platform/render/detail/font.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "platform/core/font_lookup.h"
#include "platform/core/log.h"

namespace {
std::map<std::string, std::shared_ptr<FontAtlas>>& cache() {
  static std::map<std::string, std::shared_ptr<FontAtlas>> fonts;
  return fonts;
}
}  // namespace

std::string FontAtlas::defaultPath(bool bold) {
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  std::string path = FontLookup::find(name);
  // Not found: the Debian path, so the message about it names a real place.
  return path.empty() ? std::string("/usr/share/fonts/truetype/dejavu/") + name : path;
}

std::shared_ptr<FontAtlas> FontAtlas::load(const std::string& path, float pixelHeight) {
  const std::string key = path + "@" + std::to_string(static_cast<int>(pixelHeight));
  auto& fonts = cache();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  // A failed path is cached as nullptr, so it is reported once.
  std::shared_ptr<FontAtlas>& slot = fonts[key];

  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  if (file.empty() || stbtt_GetNumberOfFonts(file.data()) < 1 ||
      !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    Debug::log("Font " + path + " is missing or unreadable; 3D labels using it are not drawn");
    return slot;
  }
  auto atlas = std::make_shared<FontAtlas>();
  atlas->pixelHeight_ = pixelHeight;
  const int count = kLast - kFirst + 1;
  std::vector<stbtt_bakedchar> baked(count);
  int size = 256;
  std::vector<unsigned char> coverage;
  // Tries 256, 512, 1024 and 2048 in turn and keeps the first size where the baker returns a
  // positive number, meaning that every character fitted. assign wipes what a failed try left
  // behind.
  for (; size <= 2048; size *= 2) {
    coverage.assign(static_cast<size_t>(size) * size, 0);
    if (stbtt_BakeFontBitmap(file.data(), 0, pixelHeight, coverage.data(), size, size, kFirst, count, baked.data()) > 0)
      break;
  }
  // The loop leaves 4096 here when no size fitted.
  if (size > 2048) {
    Debug::log("Font " + path + " does not fit an atlas at " + std::to_string(pixelHeight) + " px");
    return slot;
  }
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // The font gives its ascent in its own units, so it is scaled to pixels at the baked height.
  atlas->ascent_ = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, pixelHeight);
  for (int i = 0; i < count; ++i) {
    const stbtt_bakedchar& b = baked[i];
    Glyph& g = atlas->glyphs_[i];
    g.u0 = b.x0 / static_cast<float>(size);
    g.v0 = b.y0 / static_cast<float>(size);
    g.u1 = b.x1 / static_cast<float>(size);
    g.v1 = b.y1 / static_cast<float>(size);
    g.x0 = b.xoff;
    g.y0 = b.yoff;
    // The quad is as large as the baked box, one atlas texel to a pixel at pixelHeight.
    g.x1 = b.xoff + (b.x1 - b.x0);
    g.y1 = b.yoff + (b.y1 - b.y0);
    g.advance = b.xadvance;
    // The baker draws the font's placeholder glyph, index 0, for a character it lacks; the flag
    // lets glyph() hide those.
    g.present = stbtt_FindGlyphIndex(&info, kFirst + i) != 0;
  }
  std::vector<uint8_t> rgba(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) std::fill_n(&rgba[i * 4], 4, coverage[i]);
  atlas->texture_ = std::make_shared<Texture>(size, size, std::move(rgba), "font " + path);
  atlas->texture_->wrap = Texture::Wrap::Clamp;
  atlas->texture_->filter = Texture::Filter::Trilinear;
  slot = atlas;
  return slot;
}

const FontAtlas::Glyph* FontAtlas::glyph(uint32_t codepoint) const {
  // The range check has to come before the subtraction below, which would wrap for a code point
  // under 32. For 'A', 65 - 32 gives slot 33.
  if (codepoint < static_cast<uint32_t>(kFirst) || codepoint > static_cast<uint32_t>(kLast)) return nullptr;
  const Glyph& g = glyphs_[codepoint - kFirst];
  return g.present ? &g : nullptr;
}

float FontAtlas::measure(const std::string& utf8) const {
  float w = 0;
  for (uint32_t c : decode(utf8))
    if (const Glyph* g = glyph(c)) w += g->advance;
  return w;
}

std::vector<uint32_t> FontAtlas::decode(const std::string& utf8) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // The top bits of the lead byte tell how many bytes follow; -1 marks a stray continuation byte
    // or an impossible lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= utf8.size())) {
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1, the mask is 1F and cp starts
    // as 3; the next byte makes it 3 * 64 + 41 = 233.
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto n = static_cast<unsigned char>(utf8[i + k]);
      if ((n >> 6) != 2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (n & 0x3f);
    }
    if (ok) out.push_back(cp);
    // A broken sequence gives up only its lead byte, so a good character right after it is still
    // read.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

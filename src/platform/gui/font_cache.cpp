#include "platform/gui/font_cache.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/log.h"
#include "platform/gui/rich_text.h"

namespace {
// Pages idle this many frames are freed; a menu shown again rebuilds in a millisecond or two.
constexpr unsigned kIdleFrames = 600;
}  // namespace

FontPage::FontPage() : atlas(std::make_unique<ImFontAtlas>()) {}
FontPage::~FontPage() = default;

float FontPage::advance(char32_t c) const {
  if (!font) return 0;
  const ImFontGlyph* g = c <= 0xFFFF ? font->FindGlyph(static_cast<ImWchar>(c)) : font->FallbackGlyph;
  return g ? g->AdvanceX : 0;
}

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

int FontCache::pixelBucket(float pixels) {
  int p = static_cast<int>(std::lround(pixels));
  if (p < 4) return 4;
  int step = p <= 32 ? 1 : p <= 64 ? 2 : p <= 128 ? 4 : 8;
  p = (p + step / 2) / step * step;
  return std::min(p, kMaxPixelSize);
}

const std::vector<unsigned char>* FontCache::faceData(const std::string& path) {
  auto it = faces_.find(path);
  if (it == faces_.end()) {
    std::unique_ptr<std::vector<unsigned char>> data;
    std::ifstream in(path, std::ios::binary);
    if (in) data = std::make_unique<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!data || data->empty()) {
      Debug::log("font: cannot read " + (path.empty() ? std::string("(no file)") : path) + ", using the built-in font");
      data.reset();
    }
    it = faces_.emplace(path, std::move(data)).first;
  }
  return it->second.get();
}

std::unique_ptr<FontPage> FontCache::build(const std::string& path, int pixelSize, std::set<char32_t> codepoints) {
  builds_++;
  auto page = std::make_unique<FontPage>();
  page->pixelSize = pixelSize;
  page->requested = std::move(codepoints);
  ImFontAtlas& atlas = *page->atlas;
  atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;

  // Glyph ranges as ImGui wants them: inclusive pairs, zero-terminated, 16-bit.
  std::vector<ImWchar> ranges;
  for (char32_t c : page->requested) {
    if (c > 0xFFFF) continue;
    auto w = static_cast<ImWchar>(c);
    if (!ranges.empty() && ranges.back() + 1 == w)
      ranges.back() = w;
    else {
      ranges.push_back(w);
      ranges.push_back(w);
    }
  }
  ranges.push_back(0);

  ImFontConfig cfg;
  cfg.FontDataOwnedByAtlas = false;
  // Horizontal oversampling keeps small text smooth when the screen stretches it in x.
  cfg.OversampleH = pixelSize < 48 ? 2 : 1;
  cfg.OversampleV = 1;
  cfg.SizePixels = static_cast<float>(pixelSize);
  cfg.GlyphRanges = ranges.data();

  const std::vector<unsigned char>* data = faceData(path);
  if (data) {
    page->font = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data->data()), static_cast<int>(data->size()),
                                            static_cast<float>(pixelSize), &cfg, ranges.data());
  }
  if (!page->font || !atlas.Build()) {
    if (data) Debug::log("font: cannot use " + path + ", using the built-in font");
    atlas.Clear();
    page->font = atlas.AddFontDefault(&cfg);
    page->builtInFont = true;
    atlas.Build();
  }
  // Coverage alone: the texture's swizzle makes it white with that alpha, as ImGui's RGBA
  // pixels are, at a quarter of the memory.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  if (upload && pixels) page->texture = upload(pixels, w, h);
  // The glyph table stays; the CPU copy of the pixels is not needed once uploaded.
  atlas.ClearTexData();
  // ImGui keeps pointing at the ranges; they are not read again after the build.
  for (ImFontConfig& c : atlas.ConfigData) c.GlyphRanges = nullptr;
  return page;
}

const FontPage& FontCache::page(const Font& font, FontStyle style, int pixelSize, std::string_view text) {
  pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
  // A style whose file is missing uses the regular face before the built-in font.
  std::string path = font.file(style);
  if (style != FontStyle::Normal && !faceData(path)) path = font.file(FontStyle::Normal);
  Key key{path, pixelSize};
  auto it = pages_.find(key);

  std::set<char32_t> missing;
  for (size_t i = 0; i < text.size();) {
    char32_t c = decodeUtf8(text, i);
    if (c == U'\n' || c == U'\r') continue;
    if (it == pages_.end() || !it->second->requested.count(c)) missing.insert(c);
  }

  if (it == pages_.end() || !missing.empty()) {
    std::set<char32_t> want = std::move(missing);
    want.insert(U' ');
    want.insert(U'?');
    if (it != pages_.end()) {
      want.insert(it->second->requested.begin(), it->second->requested.end());
    } else if (pixelSize <= 96) {
      // Small sizes get all of ASCII at once; big ones only what they show (countdown digits).
      for (char32_t c = 0x20; c < 0x7F; ++c) want.insert(c);
    }
    std::unique_ptr<FontPage> fresh = build(path, pixelSize, std::move(want));
    if (it != pages_.end()) {
      retired_.push_back(std::move(it->second));
      it->second = std::move(fresh);
    } else {
      it = pages_.emplace(key, std::move(fresh)).first;
    }
  }
  it->second->lastUsedFrame = frame_;
  return *it->second;
}

void FontCache::drop(std::unique_ptr<FontPage>& page) {
  if (page && page->texture && release) release(page->texture);
  page.reset();
}

void FontCache::beginFrame() {
  for (auto& p : retired_) drop(p);
  retired_.clear();
  frame_++;
  for (auto it = pages_.begin(); it != pages_.end();) {
    if (frame_ - it->second->lastUsedFrame > kIdleFrames) {
      drop(it->second);
      it = pages_.erase(it);
    } else {
      ++it;
    }
  }
}

void FontCache::clear() {
  for (auto& p : retired_) drop(p);
  retired_.clear();
  for (auto& [key, p] : pages_) drop(p);
  pages_.clear();
}

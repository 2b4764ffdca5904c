/*
 * Turns rectangles, pictures and text into ImGui draw-list commands while a frame is being
 * recorded. Text goes through two steps: layoutText measures the runs with glyph pages and places
 * each glyph in box units, then text maps those places to screen pixels and adds one textured quad
 * per visible glyph. The recording flag gates the drawing calls but not layoutText, so layout
 * gives a result without a window.
 */
#include "platform/gui/painter.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "platform/gui/font_cache.h"

namespace {
bool gRecording = false;
unsigned gRecordingSerial = 0;

ImDrawList* list(DrawLayer layer) {
  // ImGui draws the background list before its windows and the foreground list after them, which
  // is what keeps Ui under Gui.
  return layer == DrawLayer::Ui ? ImGui::GetBackgroundDrawList() : ImGui::GetForegroundDrawList();
}
ImU32 packed(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }
ImTextureID textureOf(uintptr_t handle) { return reinterpret_cast<ImTextureID>(handle); }

// The lower limit keeps a zero or negative scale from asking for a page of no size. A size of 20
// at 1.5 pixels per unit asks for 30 pixels.
int bucketFor(float size, float pixelsPerUnit) { return FontCache::pixelBucket(size * std::max(pixelsPerUnit, 0.01f)); }

// The page each run is drawn with. One look-up per style with all of that style's characters,
// so no later look-up replaces a page handed out for an earlier run.
std::vector<const FontPage*> pagesFor(const std::vector<TextRun>& runs, const Font& font, int pixelSize) {
  // Indexed by the FontStyle value, so the four slots must cover every style. A style whose runs
  // hold no text gets no look-up, and its runs get a null page.
  std::string byStyle[4];
  for (const TextRun& r : runs) byStyle[static_cast<int>(r.style)] += r.text;
  const FontPage* pageOf[4] = {};
  for (int s = 0; s < 4; ++s)
    if (!byStyle[s].empty())
      pageOf[s] = &FontCache::instance().page(font, static_cast<FontStyle>(s), pixelSize, byStyle[s]);
  std::vector<const FontPage*> pages;
  pages.reserve(runs.size());
  for (const TextRun& r : runs) pages.push_back(pageOf[static_cast<int>(r.style)]);
  return pages;
}
}  // namespace

bool Painter::active() { return gRecording && ImGui::GetCurrentContext(); }

void Painter::beginRecording() {
  gRecording = true;
  gRecordingSerial++;
}
unsigned Painter::recordingSerial() { return gRecordingSerial; }
void Painter::endRecording() { gRecording = false; }

void Painter::fillRect(DrawLayer layer, const Rect& r, const Color& color) {
  if (!active() || color.a <= 0) return;
  list(layer)->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.xMax(), r.yMax()), packed(color));
}

void Painter::strokeRect(DrawLayer layer, const Rect& r, const Color& color, float thickness) {
  if (!active() || color.a <= 0) return;
  list(layer)->AddRect(ImVec2(r.x, r.y), ImVec2(r.xMax(), r.yMax()), packed(color), 0.0f, 0, thickness);
}

void Painter::image(DrawLayer layer, const Rect& r, const ImageSource& source, const Color& tint, const Rect& uv) {
  if (!active() || tint.a <= 0 || r.width <= 0 || r.height <= 0) return;
  // Asked for only after the checks above, so a picture that would not show is not uploaded.
  uintptr_t handle = source.nativeHandle();
  if (!handle) return;
  list(layer)->AddImage(textureOf(handle), ImVec2(r.x, r.y), ImVec2(r.xMax(), r.yMax()), ImVec2(uv.x, uv.y),
                        ImVec2(uv.xMax(), uv.yMax()), packed(tint));
}

void Painter::pushClip(DrawLayer layer, const Rect& r) {
  if (!active()) return;
  // A negative width or height becomes an empty clip instead of an inverted one: x 10 with width
  // -5 gives a right edge of 10, not 5.
  list(layer)->PushClipRect(ImVec2(r.x, r.y), ImVec2(std::max(r.x, r.xMax()), std::max(r.y, r.yMax())), true);
}

void Painter::popClip(DrawLayer layer) {
  if (!active()) return;
  list(layer)->PopClipRect();
}

TextLayout Painter::layoutText(const std::vector<TextRun>& runs, const TextBox& box, const Font& font, float pixelsPerUnit) {
  const int pixelSize = bucketFor(box.size, pixelsPerUnit);
  std::vector<const FontPage*> pages = pagesFor(runs, font, pixelSize);
  // Metrics per unit of size, from the page of the run's style.
  auto advance = [&](FontStyle style, char32_t c) {
    // Runs of one style share a page, so the first match will do. An advance of 12 on a 24-pixel
    // page is 0.5 per unit of size, or 10 units for text of size 20. A style with no page advances
    // by 0.
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i].style == style && pages[i]) return pages[i]->advance(c) / static_cast<float>(pages[i]->pixelSize);
    return 0.0f;
  };
  return layoutInBox(runs, box, advance);
}

void Painter::text(DrawLayer layer, const std::vector<TextRun>& runs, const TextBox& box, const Font& font,
                   const UnitsToScreen& toScreen, const Color& tint) {
  if (!active() || runs.empty() || tint.a <= 0) return;
  const float pixelsPerUnit = toScreen.scale.y;
  TextLayout l = layoutText(runs, box, font, pixelsPerUnit);
  // The page of the size actually used (best fit may have shrunk it).
  std::vector<const FontPage*> pages = pagesFor(runs, font, bucketFor(l.size, pixelsPerUnit));

  ImDrawList* dl = list(layer);
  uintptr_t current = 0;
  for (const LaidGlyph& g : l.glyphs) {
    if (g.codepoint == U' ') continue;
    const FontPage& page = *pages[static_cast<size_t>(g.run)];
    if (!page.font || !page.texture) continue;
    // Code points above 0xFFFF take the fallback glyph, since a 16-bit ImWchar would wrap them to
    // another character: 0x1F600 would become 0xF600.
    const ImFontGlyph* glyph =
        g.codepoint <= 0xFFFF ? page.font->FindGlyph(static_cast<ImWchar>(g.codepoint)) : page.font->FallbackGlyph;
    if (!glyph || !glyph->Visible) continue;
    // The texture changes only when the page does, so neighbouring glyphs of one page can share a
    // draw command. At most one texture is pushed at a time, and the last is popped after the
    // loop.
    if (page.texture != current) {
      if (current) dl->PopTextureID();
      dl->PushTextureID(textureOf(page.texture));
      current = page.texture;
    }
    // Units per page pixel: the page is baked near, not exactly at, the drawn size.
    const float k = l.size / static_cast<float>(page.pixelSize);
    // Glyph corners are page pixels from the glyph's laid-out position. For size 20 on a 32-pixel
    // page k is 0.625, so an X0 of 4 lies 2.5 units to the right of g.x.
    Vector2 a = toScreen.apply({g.x + glyph->X0 * k, g.y + glyph->Y0 * k});
    Vector2 c = toScreen.apply({g.x + glyph->X1 * k, g.y + glyph->Y1 * k});
    // PrimRectUV writes exactly 6 indices and 4 vertices without checking for room, so this
    // reservation must match it for each glyph.
    dl->PrimReserve(6, 4);
    dl->PrimRectUV(ImVec2(a.x, a.y), ImVec2(c.x, c.y), ImVec2(glyph->U0, glyph->V0), ImVec2(glyph->U1, glyph->V1),
                   packed(tinted(runs[static_cast<size_t>(g.run)].color, tint)));
  }
  if (current) dl->PopTextureID();
}

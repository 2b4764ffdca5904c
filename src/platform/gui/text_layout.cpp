#include "platform/gui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace {
void finishLine(TextLayout& out, size_t lineStart) {
  float w = 0;
  for (size_t k = lineStart; k < out.glyphs.size(); ++k)
    if (out.glyphs[k].codepoint != U' ') w = std::max(w, out.glyphs[k].x + out.glyphs[k].advance);
  out.lineWidths.push_back(w);
  out.width = std::max(out.width, w);
}

bool fits(const TextLayout& l, const Rect& box) {
  // Half a unit of slack so rounding in the metrics does not shrink a text that fits.
  return l.height <= box.height + 0.5f && l.width <= box.width + 0.5f;
}
}  // namespace

TextLayout layoutLines(const std::vector<TextRun>& runs, float size, float wrapWidth, const AdvanceFunction& advance) {
  TextLayout out;
  out.size = size;
  const bool wrap = wrapWidth > 0;
  size_t lineStart = 0;
  int line = 0;
  float penX = 0;
  // Index in glyphs just after the last space of the current line, where a wrap may break.
  size_t breakAfter = SIZE_MAX;

  auto newLine = [&] {
    finishLine(out, lineStart);
    line++;
    lineStart = out.glyphs.size();
    penX = 0;
    breakAfter = SIZE_MAX;
  };

  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& s = runs[r].text;
    size_t i = 0;
    while (i < s.size()) {
      char32_t c = decodeUtf8(s, i);
      if (c == U'\n') {
        newLine();
        continue;
      }
      if (c == U'\r') continue;
      float adv = advance(runs[r].style, c) * size;
      if (wrap && c != U' ' && penX + adv > wrapWidth && out.glyphs.size() > lineStart) {
        if (breakAfter != SIZE_MAX && breakAfter > lineStart && breakAfter < out.glyphs.size()) {
          // Move the last word down to a new line.
          std::vector<LaidGlyph> word(out.glyphs.begin() + static_cast<std::ptrdiff_t>(breakAfter), out.glyphs.end());
          out.glyphs.resize(breakAfter);
          newLine();
          for (LaidGlyph g : word) {
            g.x = penX;
            g.y = static_cast<float>(line) * size;
            g.line = line;
            out.glyphs.push_back(g);
            penX += g.advance;
          }
        } else {
          // A new word, or one word wider than the box: break before this character.
          newLine();
        }
      }
      out.glyphs.push_back({c, static_cast<int>(r), line, penX, static_cast<float>(line) * size, adv});
      penX += adv;
      if (c == U' ') breakAfter = out.glyphs.size();
    }
  }
  finishLine(out, lineStart);
  out.height = static_cast<float>(line + 1) * size;
  return out;
}

TextLayout layoutInBox(const std::vector<TextRun>& runs, const TextBox& tb, const AdvanceFunction& advance) {
  const float wrapWidth = tb.wrap ? std::max(tb.box.width, 1.0f) : 0.0f;
  TextLayout l = layoutLines(runs, tb.size, wrapWidth, advance);
  if (tb.bestFit && !fits(l, tb.box) && tb.size > tb.minSize) {
    // Largest whole size that fits, by bisection; the smallest allowed when none does.
    int lo = static_cast<int>(std::ceil(tb.minSize)), hi = static_cast<int>(std::floor(tb.size)) - 1;
    TextLayout best = layoutLines(runs, static_cast<float>(lo), wrapWidth, advance);
    while (lo < hi) {
      int mid = (lo + hi + 1) / 2;
      TextLayout m = layoutLines(runs, static_cast<float>(mid), wrapWidth, advance);
      if (fits(m, tb.box)) {
        lo = mid;
        best = std::move(m);
      } else {
        hi = mid - 1;
      }
    }
    l = std::move(best);
  }

  int a = static_cast<int>(tb.alignment);
  float hx = (a % 3) * 0.5f, vy = (a / 3) * 0.5f;
  float dy = tb.box.y + (tb.box.height - l.height) * vy;
  for (LaidGlyph& g : l.glyphs) {
    size_t line = static_cast<size_t>(g.line);
    float lw = line < l.lineWidths.size() ? l.lineWidths[line] : 0;
    g.x += tb.box.x + (tb.box.width - lw) * hx;
    g.y += dy;
  }
  return l;
}

#pragma once
// Places the characters of styled runs in lines inside a box, in the box's units (reference
// units for the GUI and the UI). Knows nothing of GL: the font metrics come as a function.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/rich_text.h"

// Advance of a character per unit of font size (an advance of 0.6 at size 20 is 12 units).
using AdvanceFunction = std::function<float(FontStyle, char32_t)>;

struct LaidGlyph {
  char32_t codepoint;
  int run;         // index into the runs
  int line;
  float x, y;      // pen position: left edge and line top, relative to the box's corner
  float advance;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // spaces included, line breaks dropped
  std::vector<float> lineWidths;  // without trailing spaces
  float size = 0;                 // font size used (line height, in box units)
  float width = 0;                // widest line
  float height = 0;               // lines x size
};

struct TextBox {
  Rect box;
  float size = 16;  // font size: the line height in box units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = false;
  // Shrinks the size (not below minSize) until the text fits the box.
  bool bestFit = false;
  float minSize = 8;
};

// Lays out at the given size; wrapWidth <= 0 breaks only at line feeds.
TextLayout layoutLines(const std::vector<TextRun>& runs, float size, float wrapWidth, const AdvanceFunction& advance);

// Lays out inside the box: wraps, shrinks when asked, and aligns. Positions are absolute
// (include the box's corner).
TextLayout layoutInBox(const std::vector<TextRun>& runs, const TextBox& box, const AdvanceFunction& advance);

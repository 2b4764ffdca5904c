#pragma once
// A text in its rectangle: wraps at spaces and shrinks (down to minFontSize) until it fits.
// Inline <color=#RRGGBBAA>, <b> and <i> tags are honoured when richText is set.
#include <string>

#include "platform/gui/font.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/text_layout.h"
#include "platform/ui/graphic.h"

class Text : public Graphic {
 public:
  // Texts let presses through to what lies under them.
  Text() { raycastTarget = false; }

  std::string text;
  // The catalogue message the text shows (its English), so a language change can redraw it;
  // empty for texts the screens compute.
  std::string message;
  Font font;
  int fontSize = 20;  // reference units: the line height
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  bool bestFit = true;
  int minFontSize = 8;
  bool richText = true;

  // The lines as they are drawn in rect on a screen of pixelsPerUnit. Works headless.
  TextLayout layout(const Rect& rect, float pixelsPerUnit) const;
  void draw(const UiGeometry& geometry, const Color& tint) const override;

 private:
  TextBox box(const Rect& rect) const;
};

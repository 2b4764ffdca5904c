/*
 * Turns the text's settings into styled runs and a box for Painter; layout and draw build both the
 * same way, so measured lines can match the drawn ones.
 */
#include "platform/ui/text.h"

#include <algorithm>

TextBox Text::box(const Rect& rect) const {
  TextBox b;
  b.box = rect;
  b.size = static_cast<float>(std::max(fontSize, 1));
  b.alignment = alignment;
  b.wrap = wrap;
  b.bestFit = bestFit;
  // Both bounds are at least 1 and in order, as std::clamp requires, even for a fontSize of 0.
  b.minSize = static_cast<float>(std::clamp(minFontSize, 1, std::max(fontSize, 1)));
  return b;
}

TextLayout Text::layout(const Rect& rect, float pixelsPerUnit) const {
  return Painter::layoutText(parseRichText(text, color, fontStyle, richText), box(rect), font, pixelsPerUnit);
}

void Text::draw(const UiGeometry& geometry, const Color& tint) const {
  if (text.empty()) return;
  Painter::text(DrawLayer::Ui, parseRichText(text, color, fontStyle, richText), box(geometry.local), font,
                geometry.toScreen, tint);
}

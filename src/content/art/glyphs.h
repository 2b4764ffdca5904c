#pragma once
// Digits and a few signs drawn as strokes, for the few pictures that must carry a figure
// (a "x2" badge, an achievement's count). All other text is the UI font's, at run time.
#include <string_view>

#include "content/art/canvas.h"

namespace art {

// Draws '0'..'9', 'x', '+' and ' ' from the top-left corner; a glyph is `height` tall and
// 0.75 x height wide with a 0.2 x height gap. Other characters are skipped as blanks.
void drawStrokeText(Image& image, std::string_view text, Vector2 topLeft, float height,
                    float thickness, const Paint& paint);
float strokeTextWidth(std::string_view text, float height);
// Centred on `centre`.
void drawStrokeTextCentred(Image& image, std::string_view text, Vector2 centre, float height,
                           float thickness, const Paint& paint);

}  // namespace art

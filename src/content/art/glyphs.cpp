/*
 * Draws short runs of digits and signs as pen strokes, with no font behind them. Each character is
 * looked up as polylines on a small grid, which are scaled to pixels and stroked with the caller's
 * thickness and paint. The centred variant measures the text first and relies on the measure using
 * the same advance as the drawing loop, so the two must change together.
 */
#include "content/art/glyphs.h"

#include <vector>

namespace art {

namespace {

// Strokes on a 4 x 6 grid; each inner list is one polyline, `true` closes it.
struct Stroke {
  std::vector<Vector2> points;
  bool closed = false;
};

// Grid y runs downwards, 0 at the top and 6 at the foot. A character without a case yields no
// strokes, yet the drawing loop still advances past it.
std::vector<Stroke> glyph(char c) {
  switch (c) {
    case '0': return {{{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}, true}};
    case '1': return {{{{0.8f, 1.2f}, {2, 0}, {2, 6}}}, {{{0.8f, 6}, {3.2f, 6}}}};
    case '2': return {{{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2f}, {0, 6}, {4, 6}}}};
    case '3': return {{{{0, 0}, {4, 0}, {1.8f, 2.6f}, {3, 2.6f}, {4, 3.6f}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}};
    case '4': return {{{{3, 6}, {3, 0}, {0, 4.2f}, {4, 4.2f}}}};
    case '5': return {{{{4, 0}, {0.3f, 0}, {0, 2.6f}, {3, 2.6f}, {4, 3.6f}, {4, 5}, {3, 6}, {0, 6}}}};
    case '6':
      return {{{{3.6f, 0}, {1, 0}, {0, 1.2f}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.6f}, {3, 2.6f}, {0, 2.6f}}}};
    case '7': return {{{{0, 0}, {4, 0}, {1.5f, 6}}}};
    case '8':
      return {{{{1, 0}, {3, 0}, {4, 0.9f}, {4, 2}, {3, 2.9f}, {1, 2.9f}, {0, 2}, {0, 0.9f}}, true},
              {{{1, 2.9f}, {3, 2.9f}, {4, 3.9f}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 3.9f}}, true}};
    case '9':
      return {{{{0.4f, 6}, {3, 6}, {4, 4.8f}, {4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2.4f}, {1, 3.4f}, {4, 3.4f}}}};
    case 'x': return {{{{0.3f, 2.2f}, {3.7f, 6}}}, {{{3.7f, 2.2f}, {0.3f, 6}}}};
    case '+': return {{{{2, 1.5f}, {2, 5.5f}}}, {{{0, 3.5f}, {4, 3.5f}}}};
    default: return {};
  }
}

}  // namespace

float strokeTextWidth(std::string_view text, float height) {
  if (text.empty()) return 0.0f;
  // Every glyph advances 0.95 x height, and the gap after the last is taken off: two characters at
  // height 20 give 2 * 19 - 4 = 34.
  return text.size() * height * 0.95f - height * 0.2f;
}

void drawStrokeText(Image& image, std::string_view text, Vector2 topLeft, float height, float thickness,
                    const Paint& paint) {
  float unit = height / 6.0f;
  float x = topLeft.x;
  for (char c : text) {
    for (const Stroke& s : glyph(c)) {
      std::vector<Vector2> pts;
      pts.reserve(s.points.size());
      // The factor 1.125 stretches the 4-unit grid to 0.75 x height: at height 24 a unit is 4, and
      // 4 * 4 * 1.125 = 18.
      for (const Vector2& p : s.points) pts.push_back({x + p.x * unit * 1.125f, topLeft.y + p.y * unit});
      strokePolyline(image, pts, thickness, s.closed, paint);
    }
    x += height * 0.95f;
  }
}

void drawStrokeTextCentred(Image& image, std::string_view text, Vector2 centre, float height, float thickness,
                           const Paint& paint) {
  float w = strokeTextWidth(text, height);
  drawStrokeText(image, text, {centre.x - w * 0.5f, centre.y - height * 0.5f}, height, thickness, paint);
}

}  // namespace art

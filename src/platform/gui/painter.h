#pragma once
// Drawing for the immediate-mode GUI and the retained UI, in screen pixels (top-left origin),
// onto ImGui's draw lists. Everything is a no-op unless a windowed GUI frame is being recorded,
// so headless runs lay out and hit-test without drawing. The UI layer lies under the GUI layer.
#include <vector>

#include "platform/core/math.h"
#include "platform/gui/font.h"
#include "platform/gui/image_source.h"
#include "platform/gui/rich_text.h"
#include "platform/gui/text_layout.h"

enum class DrawLayer { Ui, Gui };

// Where a box's units land on the screen: pixel = unit * scale + offset.
struct UnitsToScreen {
  Vector2 scale{1, 1};
  Vector2 offset;
  Vector2 apply(Vector2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  Rect apply(const Rect& r) const { return {r.x * scale.x + offset.x, r.y * scale.y + offset.y, r.width * scale.x, r.height * scale.y}; }
};

// Component-wise product of two colours (a tint).
inline Color tinted(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

class Painter {
 public:
  static bool active();

  static void fillRect(DrawLayer layer, const Rect& screen, const Color& color);
  static void strokeRect(DrawLayer layer, const Rect& screen, const Color& color, float thickness);
  // uv: the part of the picture, (0, 0) its top-left and (1, 1) its bottom-right.
  static void image(DrawLayer layer, const Rect& screen, const ImageSource& source, const Color& tint,
                    const Rect& uv = {0, 0, 1, 1});
  // Clips later drawing of the layer to the rectangle, intersected with the current clip.
  static void pushClip(DrawLayer layer, const Rect& screen);
  static void popClip(DrawLayer layer);

  // Lays out runs in a box given in units (see TextBox) with the glyph metrics of the page the
  // text is drawn with at this scale. Works headless.
  static TextLayout layoutText(const std::vector<TextRun>& runs, const TextBox& box, const Font& font,
                               float pixelsPerUnit);
  // Lays out and draws; each run's colour is multiplied by tint.
  static void text(DrawLayer layer, const std::vector<TextRun>& runs, const TextBox& box, const Font& font,
                   const UnitsToScreen& toScreen, const Color& tint);

  // For the backend: a windowed frame is being recorded between these.
  static void beginRecording();
  static void endRecording();
  // Counts recorded frames, so a drawer asked twice in one frame can tell.
  static unsigned recordingSerial();
};

/*
 * Immediate-mode GUI: each call draws at once through Painter, and a button also reports whether
 * it was clicked, with no record kept per widget. The calls share one PassState with the matrix,
 * the tints and the stack of open groups; beginPass resets these and endPass closes groups left
 * open. Rectangles go from group-relative to absolute GUI units in absolute() and on to screen
 * pixels through toScreen(), while pointer positions come back through toGui(). Without an active
 * painter nothing is drawn, but clicks are still tested.
 */
#include "platform/gui/gui.h"

#include <algorithm>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/painter.h"
#include "platform/gui/pointer.h"

namespace {
struct Group {
  Vector2 offset;  // the group's corner in absolute GUI units
  Rect clip;       // absolute GUI units, intersected with the enclosing groups
};

// The matrix, tints and groups start afresh in beginPass; the other fields carry over from pass to
// pass.
struct PassState {
  Matrix4x4 matrix;
  Color color = Color::white();
  Color contentColor = Color::white();
  std::vector<Group> groups;
  // Releases already reported to a button, per pointer event of the frame.
  std::vector<bool> consumed;
  unsigned pointerSerial = 0;
  bool useLayout = true;
  bool warnedUnbalanced = false;
};
PassState& pass() {
  static PassState s;
  return s;
}

Rect intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get size zero, not a negative one: x spans 0 to 10 and 20 to 30
  // give 10 - 20, clamped to 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vector2 groupOffset() { return pass().groups.empty() ? Vector2{} : pass().groups.back().offset; }

Rect absolute(const Rect& r) {
  Vector2 o = groupOffset();
  return {r.x + o.x, r.y + o.y, r.width, r.height};
}

// Pure scale and translation of the matrix; rotation and shear are not supported.
UnitsToScreen toScreen() {
  const Matrix4x4& m = pass().matrix;
  return {{m.at(0, 0), m.at(1, 1)}, {m.at(0, 3), m.at(1, 3)}};
}

// Screen pixels (top-left origin) back to absolute GUI units; false for a degenerate matrix.
bool toGui(Vector2 screen, Vector2& out) {
  UnitsToScreen t = toScreen();
  // A scale near zero cannot be divided out. takeClick skips the event then, so a GUI collapsed to
  // nothing takes no clicks.
  if (std::fabs(t.scale.x) < 1e-6f || std::fabs(t.scale.y) < 1e-6f) return false;
  out = {(screen.x - t.offset.x) / t.scale.x, (screen.y - t.offset.y) / t.scale.y};
  return true;
}

// Runs draw with the current group's clip, if any.
template <class Draw>
void clipped(Draw&& draw) {
  if (!Painter::active()) return;
  bool clip = !pass().groups.empty();
  // The innermost clip is enough, since beginGroup has already cut it to the enclosing groups. The
  // push needs its matching pop after draw().
  if (clip) Painter::pushClip(DrawLayer::Gui, toScreen().apply(pass().groups.back().clip));
  draw();
  if (clip) Painter::popClip(DrawLayer::Gui);
}

bool insideGroup(Vector2 p) { return pass().groups.empty() || pass().groups.back().clip.contains(p); }

// A release in this pass whose press and release both fall inside the rectangle.
bool takeClick(const Rect& position) {
  PassState& s = pass();
  const auto& events = Pointer::events();
  // A new serial means a new frame's events, so the flags are resized and cleared. Within a frame
  // they are kept even across passes, so that one release cannot click two buttons.
  if (s.pointerSerial != Pointer::frameSerial()) {
    s.pointerSerial = Pointer::frameSerial();
    s.consumed.assign(events.size(), false);
  }
  Rect r = absolute(position);
  for (size_t i = 0; i < events.size(); ++i) {
    const PointerEvent& e = events[i];
    if (e.phase != PointerPhase::Ended || !e.pressSeen || s.consumed[i]) continue;
    Vector2 up, down;
    if (!toGui(e.position, up) || !toGui(e.pressPosition, down)) continue;
    // Both ends of the click are tested, so sliding off before letting go cancels it. The group
    // test keeps the clipped-away part of a button from being clicked.
    if (r.contains(up) && r.contains(down) && insideGroup(up) && insideGroup(down)) {
      // The first button to ask gets the release; where buttons overlap, the one called earlier
      // wins.
      s.consumed[i] = true;
      return true;
    }
  }
  return false;
}

void drawLabel(const Rect& position, std::string_view text, const GUIStyle& style, const Color& tint) {
  if (text.empty()) return;
  clipped([&] {
    std::vector<TextRun> runs = parseRichText(text, style.normal.textColor, style.fontStyle, style.richText);
    TextBox box;
    box.box = absolute(position);
    box.size = static_cast<float>(style.fontSize > 0 ? style.fontSize : style.font.defaultSize());
    box.alignment = style.alignment;
    box.wrap = style.wordWrap;
    Painter::text(DrawLayer::Gui, runs, box, style.font, toScreen(), tint);
  });
}

void drawBackground(const Rect& position, const GUIStyle& style) {
  Color bg = tinted(style.normal.background, pass().color);
  // A fully transparent background is not drawn. Backgrounds take the general color only, whereas
  // labels and button pictures are tinted by contentColor too.
  if (bg.a <= 0) return;
  clipped([&] { Painter::fillRect(DrawLayer::Gui, toScreen().apply(absolute(position)), bg); });
}
}  // namespace

void GUI::setMatrix(const Matrix4x4& matrix) { pass().matrix = matrix; }
const Matrix4x4& GUI::matrix() { return pass().matrix; }
Matrix4x4 GUI::scaleMatrix(float sx, float sy) { return Matrix4x4::scale({sx, sy, 1.0f}); }
Matrix4x4 GUI::referenceMatrix() {
  Vector2 s = GuiScreen::referenceScale();
  return scaleMatrix(s.x, s.y);
}

Color GUI::color() { return pass().color; }
void GUI::setColor(const Color& color) { pass().color = color; }
Color GUI::contentColor() { return pass().contentColor; }
void GUI::setContentColor(const Color& color) { pass().contentColor = color; }

GUISkin& GUI::skin() {
  static GUISkin skin;
  return skin;
}

void GUI::drawTexture(const Rect& position, const ImageSource* image) {
  if (!image) return;
  clipped([&] { Painter::image(DrawLayer::Gui, toScreen().apply(absolute(position)), *image, pass().color); });
}

void GUI::beginGroup(const Rect& position) {
  // Offsets add up through nesting: a group at (10, 5) inside one at (100, 50) has its corner at
  // (110, 55). The offset comes from the uncut rectangle, so content keeps its place when the
  // parent clips the group's left or top edge.
  Rect r = absolute(position);
  Rect clip = pass().groups.empty() ? r : intersect(r, pass().groups.back().clip);
  pass().groups.push_back({{r.x, r.y}, clip});
}

void GUI::endGroup() {
  if (pass().groups.empty()) {
    // The flag is shared with endPass and not cleared again, so unbalanced groups are logged once
    // and not every frame.
    if (!pass().warnedUnbalanced) Debug::log("GUI: endGroup without beginGroup");
    pass().warnedUnbalanced = true;
    return;
  }
  pass().groups.pop_back();
}

void GUI::label(const Rect& position, std::string_view text) { label(position, text, skin().label); }

void GUI::label(const Rect& position, std::string_view text, const GUIStyle& style) {
  drawLabel(position, text, style, tinted(pass().contentColor, pass().color));
}

bool GUI::button(const Rect& position, const ImageSource* image, const GUIStyle& style) {
  drawBackground(position, style);
  if (image && image->width() > 0 && image->height() > 0) {
    // Content pictures shrink to fit and keep their proportions; the style places them.
    float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
    // The 1.0 stops small pictures from being enlarged. A 200 by 100 picture in a 100 by 100
    // button gets k = 0.5 and is drawn 100 by 50.
    float k = std::min({1.0f, position.width / w, position.height / h});
    w *= k;
    h *= k;
    int a = static_cast<int>(style.alignment);
    // The alignment value is read as a cell of a 3 by 3 grid, a % 3 being the column and a / 3 the
    // row, so the enum's order matters. Value 4 gives column 1 and row 1, which puts half the
    // spare space on each side.
    Rect r{position.x + (position.width - w) * (a % 3) * 0.5f, position.y + (position.height - h) * (a / 3) * 0.5f, w, h};
    Color tint = tinted(pass().contentColor, pass().color);
    clipped([&] { Painter::image(DrawLayer::Gui, toScreen().apply(absolute(r)), *image, tint); });
  }
  // The whole button rectangle takes the click, not just the shrunken picture, and it does so even
  // when there is no picture.
  return takeClick(position);
}

bool GUI::button(const Rect& position, const ImageSource* image) { return button(position, image, skin().button); }

bool GUI::button(const Rect& position, std::string_view text, const GUIStyle& style) {
  drawBackground(position, style);
  drawLabel(position, text, style, tinted(pass().contentColor, pass().color));
  return takeClick(position);
}

bool GUI::button(const Rect& position, std::string_view text) { return button(position, text, skin().button); }

void GUI::setUseGUILayout(bool use) { pass().useLayout = use; }
bool GUI::useGUILayout() { return pass().useLayout; }

void GUI::beginPass() {
  PassState& s = pass();
  s.matrix = Matrix4x4::identity();
  s.color = Color::white();
  s.contentColor = Color::white();
  s.groups.clear();
}

void GUI::endPass() {
  if (!pass().groups.empty()) {
    // Clearing the groups here keeps a forgotten endGroup from shifting and clipping whatever is
    // drawn after this pass.
    if (!pass().warnedUnbalanced) Debug::log("GUI: a group was left open at the end of the pass");
    pass().warnedUnbalanced = true;
    pass().groups.clear();
  }
}

namespace {
// The reset assigns a fresh skin into the same static object, so references obtained from
// GUI::skin() stay valid and show the default styles.
const EngineReset resetSkin{[] { GUI::skin() = GUISkin{}; }};
}  // namespace

#include "hud/hud_draw.h"

#include "platform/core/engine.h"
#include "platform/gui/gui.h"

namespace {
std::vector<HudDrawCall>* gRecord = nullptr;
Vector2 gSpare;
int gGroupDepth = 0;

// How much of the spare width a rectangle moves by: the top bar and what sits on it, and the
// middle of the screen, stay centred; the rest keeps to its side's edge.
float sideShare(const Rect& r) {
  const Vector2 c = r.center();
  const bool onTopBar = r.y < 92 && c.x >= 140 && c.x <= 700;
  if (onTopBar || (c.x >= 300 && c.x <= 500)) return 0.5f;
  return c.x < 400 ? 0.0f : 1.0f;
}

// Up and down: the lower half keeps to the bottom edge.
float bottomShare(const Rect& r) { return r.center().y > 240 ? 1.0f : 0.0f; }

void note(HudDrawCall call) {
  if (gRecord) gRecord->push_back(std::move(call));
}
}  // namespace

namespace HudDraw {

void setSpareUnits(Vector2 spare) { gSpare = spare; }

Rect placed(const Rect& r) {
  if (gGroupDepth > 0) return r;
  return {r.x + gSpare.x * sideShare(r), r.y + gSpare.y * bottomShare(r), r.width, r.height};
}

void texture(const Rect& position, const ImageSource* image) {
  note({HudDrawCall::Kind::Texture, position, image, {}, 0, FontStyle::Normal, Color::white()});
  GUI::drawTexture(placed(position), image);
}

bool button(const Rect& position, const ImageSource* image, const GUIStyle& style) {
  note({HudDrawCall::Kind::Button, position, image, {}, 0, FontStyle::Normal, Color::white()});
  return GUI::button(placed(position), image, style);
}

void label(const Rect& position, std::string_view text) {
  const GUIStyle& style = GUI::skin().label;
  note({HudDrawCall::Kind::Label, position, nullptr, std::string(text), style.fontSize, style.fontStyle,
        GUI::contentColor()});
  GUI::label(placed(position), text);
}

void beginGroup(const Rect& position) {
  note({HudDrawCall::Kind::BeginGroup, position, nullptr, {}, 0, FontStyle::Normal, Color::white()});
  GUI::beginGroup(placed(position));
  gGroupDepth++;
}

void endGroup() {
  note({HudDrawCall::Kind::EndGroup, {}, nullptr, {}, 0, FontStyle::Normal, Color::white()});
  GUI::endGroup();
  if (gGroupDepth > 0) gGroupDepth--;
}

void record(std::vector<HudDrawCall>* calls) { gRecord = calls; }

}  // namespace HudDraw

namespace {
const EngineReset resetHudRecord{[] { HudDraw::record(nullptr); }};
}  // namespace

#include "hud/hud_draw.h"

#include "platform/gui/gui.h"

namespace {
std::vector<HudDrawCall>* gRecord = nullptr;

void note(HudDrawCall call) {
  if (gRecord) gRecord->push_back(std::move(call));
}
}  // namespace

namespace HudDraw {

void texture(const Rect& position, const ImageSource* image) {
  note({HudDrawCall::Kind::Texture, position, image, {}, 0, FontStyle::Normal, Color::white()});
  GUI::drawTexture(position, image);
}

bool button(const Rect& position, const ImageSource* image, const GUIStyle& style) {
  note({HudDrawCall::Kind::Button, position, image, {}, 0, FontStyle::Normal, Color::white()});
  return GUI::button(position, image, style);
}

void label(const Rect& position, std::string_view text) {
  const GUIStyle& style = GUI::skin().label;
  note({HudDrawCall::Kind::Label, position, nullptr, std::string(text), style.fontSize, style.fontStyle,
        GUI::contentColor()});
  GUI::label(position, text);
}

void beginGroup(const Rect& position) {
  note({HudDrawCall::Kind::BeginGroup, position, nullptr, {}, 0, FontStyle::Normal, Color::white()});
  GUI::beginGroup(position);
}

void endGroup() {
  note({HudDrawCall::Kind::EndGroup, {}, nullptr, {}, 0, FontStyle::Normal, Color::white()});
  GUI::endGroup();
}

void record(std::vector<HudDrawCall>* calls) { gRecord = calls; }

}  // namespace HudDraw

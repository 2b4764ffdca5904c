/*
 * Holds the screen size and derives from it the scales between screen pixels and the reference
 * space.
 */
#include "platform/gui/gui_screen.h"

#include "platform/core/engine.h"

namespace {
int gWidth = 800;
int gHeight = 480;
}  // namespace

int GuiScreen::width() { return gWidth; }
int GuiScreen::height() { return gHeight; }

void GuiScreen::setSize(int width, int height) {
  // A minimised window reports 0; keep the layout finite.
  gWidth = width > 0 ? width : 1;
  gHeight = height > 0 ? height : 1;
}

Vector2 GuiScreen::referenceScale() {
  return {static_cast<float>(gWidth) / kReferenceWidth, static_cast<float>(gHeight) / kReferenceHeight};
}

float GuiScreen::uniformScale() {
  const Vector2 s = referenceScale();
  return s.x < s.y ? s.x : s.y;
}

// At 1200 x 480 the scales are 1.5 and 1, so the uniform scale is 1 and 400 units are spare
// across, 0 down.
Vector2 GuiScreen::spareUnits() {
  const float s = uniformScale();
  return {static_cast<float>(gWidth) / s - kReferenceWidth, static_cast<float>(gHeight) / s - kReferenceHeight};
}

namespace {
const EngineReset resetGuiScreen{[] { GuiScreen::setSize(800, 480); }};
}  // namespace

/*
 * Draws the picture for the current state and, on a click, flips isOn before it runs the callback,
 * which therefore already sees the new state.
 */
#include "hud/toggle_button.h"

#include "hud/hud_draw.h"
#include "platform/core/log.h"

ToggleButton::ToggleButton(const ImageSource* on_, const Rect& bound_) : ToggleButton(on_, nullptr, bound_) {}

ToggleButton::ToggleButton(const ImageSource* on_, const ImageSource* off_, const Rect& bound_)
    : on(on_),
      off(off_),
      bound(bound_),
      toggleOn([] { Debug::log("Toggle On"); }),
      toggleOff([] { Debug::log("Toggle Off"); }) {}

void ToggleButton::setChecked(bool checked) { isOn = checked; }

void ToggleButton::draw() {
  if (isOn) {
    if (HudDraw::button(bound, on, style)) {
      isOn = false;
      if (toggleOff) toggleOff();
    }
    // Without this return the click just handled would fall through to the off button below.
    return;
  }
  if (HudDraw::button(bound, off ? off : on, style)) {
    isOn = true;
    if (toggleOn) toggleOn();
  }
}

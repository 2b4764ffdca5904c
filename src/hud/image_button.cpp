/*
 * Draws a picture button and holds back its click until the pressed picture has shown long enough.
 */
#include "hud/image_button.h"

#include "hud/hud_draw.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

ImageButton::ImageButton(const ImageSource* up_, const Rect& bound_) : ImageButton(up_, nullptr, bound_) {}

ImageButton::ImageButton(const ImageSource* up_, const ImageSource* down_, const Rect& bound_)
    : up(up_), down(down_), bound(bound_), onClick([] { Debug::log("On Click"); }) {}

void ImageButton::draw() {
  stateTime += Time::fixedDeltaTime();
  if (isClicked) {
    HudDraw::button(bound, down ? down : up, style);
    if (stateTime - lastClickTime > CLICK_TIME) {
      // Cleared before the handler runs, so the handler already finds the button ready for another
      // click.
      isClicked = false;
      if (onClick) onClick();
    }
    return;
  }
  if (HudDraw::button(bound, up, style)) {
    isClicked = true;
    lastClickTime = stateTime;
  }
}

#pragma once
// A picture button of the race display. A click shows the pressed picture for CLICK_TIME of
// the button's own clock before the handler runs; taps in that time are not counted. The
// clock advances one physics step per GUI pass, however long the frame was.
#include <functional>

#include "platform/core/math.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/image_source.h"

class ImageButton {
 public:
  // Seconds of the button's clock the pressed picture shows before the click is delivered.
  static inline float CLICK_TIME = 0.3f;

  ImageButton(const ImageSource* up, const Rect& bound);
  // down may be null: the up picture is shown while pressed.
  ImageButton(const ImageSource* up, const ImageSource* down, const Rect& bound);

  // Once in every GUI pass the button is visible.
  void draw();

  // The pictures belong to the display (MenuRenderer) and outlive the button.
  const ImageSource* up = nullptr;
  const ImageSource* down = nullptr;
  Rect bound;                     // reference units
  GUIStyle style = GUIStyle::none();
  std::function<void()> onClick;  // empty: drawn and pressed, nothing called
  bool isClicked = false;         // a click is waiting to be delivered
  // The clock is kept in double so that a whole number of steps equal to CLICK_TIME never
  // drifts past it: the click fires in the first pass that is strictly later.
  double stateTime = 0;
  double lastClickTime = 0;
};

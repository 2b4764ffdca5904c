#pragma once
// An on/off picture button of the race display kit. Each click flips it and calls the matching
// callback. No screen of the game uses one yet.
#include <functional>

#include "platform/core/math.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/image_source.h"

class ToggleButton {
 public:
  ToggleButton(const ImageSource* on, const Rect& bound);
  // off may be null: the on picture is shown in both states.
  ToggleButton(const ImageSource* on, const ImageSource* off, const Rect& bound);

  // Sets the state without calling a callback.
  void setChecked(bool isOn);
  // Once in every GUI pass the button is visible.
  void draw();

  const ImageSource* on = nullptr;
  const ImageSource* off = nullptr;
  Rect bound;  // reference units
  GUIStyle style = GUIStyle::none();
  bool isOn = false;
  std::function<void()> toggleOn;   // empty: nothing called
  std::function<void()> toggleOff;
};

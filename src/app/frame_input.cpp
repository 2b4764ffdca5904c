/*
 * Turns an input frame into pointers for the GUI, and keys, pad and stick into focus moves on the
 * UI. pointerFrameFrom works only on its argument, while feedUiFocus reads the global Input state
 * and keeps the last stick position and two repeat timers between calls, so it belongs in the loop
 * once per frame.
 */
#include "app/frame_input.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/input/key_repeat.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_system.h"

namespace {
PointerPhase phaseOf(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return PointerPhase::Began;
    case TouchPhase::Moved: return PointerPhase::Moved;
    case TouchPhase::Stationary: return PointerPhase::Stationary;
    case TouchPhase::Ended: return PointerPhase::Ended;
    case TouchPhase::Canceled: return PointerPhase::Canceled;
  }
  // A value that matches no case counts as canceled.
  return PointerPhase::Canceled;
}
}  // namespace

PointerFrame pointerFrameFrom(const InputFrame& input) {
  PointerFrame f;
  f.mousePosition = input.mousePosition;
  f.mouseHeld = input.mouseHeld[0];
  // Edges are copied one by one, so a press and release inside one frame both arrive although
  // mouseHeld shows neither.
  for (const MouseButtonEdge& e : input.leftButtonEdges) f.mouseEdges.push_back({e.down, e.position});
  for (const Touch& t : input.touches) f.touches.push_back({t.fingerId, t.position, phaseOf(t.phase)});
  return f;
}

void feedUiFocus() {
  // A screen waiting for a key to bind takes the keys for itself.
  if (UiFocus::keysCaptured()) return;
  // Every press moves once, even two inside one frame.
  auto presses = [](KeyCode a, KeyCode b) { return Input::keyPresses(a) + Input::keyPresses(b); };
  auto repeat = [](int n, auto&& act) {
    for (int i = 0; i < n; ++i) act();
  };
  // The stick moves the focus once per push, not once per frame.
  static Vector2 lastStick;
  const Vector2 stick{Input::current().leftStickX, Input::current().leftStickY};
  // The sign folds both directions into one test: for left (-1), x going from -0.3 to -0.7 gives
  // 0.7 > 0.5 and 0.3 <= 0.5, a push; staying at -0.7 gives none.
  auto pushed = [&](float now, float before, float sign) { return now * sign > 0.5f && before * sign <= 0.5f; };
  const int stickLeft = pushed(stick.x, lastStick.x, -1), stickRight = pushed(stick.x, lastStick.x, 1);
  const int stickUp = pushed(stick.y, lastStick.y, -1), stickDown = pushed(stick.y, lastStick.y, 1);
  // Stored only after all four tests, which would otherwise compare the stick with itself and see
  // no push.
  lastStick = stick;
  repeat(presses(KeyCode::UpArrow, KeyCode::JoystickDpadUp) + stickUp, [] { UiFocus::navigate(UiNavigation::Up); });
  repeat(presses(KeyCode::DownArrow, KeyCode::JoystickDpadDown) + stickDown,
         [] { UiFocus::navigate(UiNavigation::Down); });
  // A slider keeps moving while left or right is held; the focus itself moves once a press.
  static KeyRepeat leftHeld, rightHeld;
  // Looked up after the up and down moves, so the control focused by now decides.
  const bool onSlider = dynamic_cast<Slider*>(UiFocus::focused()) != nullptr;
  auto held = [&](KeyCode key, KeyCode pad, float sign) {
    return onSlider && (Input::getKey(key) || Input::getKey(pad) || stick.x * sign > 0.5f);
  };
  const float now = Time::realtimeSinceStartup();
  const int leftRepeats = leftHeld.update(held(KeyCode::LeftArrow, KeyCode::JoystickDpadLeft, -1), now);
  const int rightRepeats = rightHeld.update(held(KeyCode::RightArrow, KeyCode::JoystickDpadRight, 1), now);
  repeat(presses(KeyCode::LeftArrow, KeyCode::JoystickDpadLeft) + stickLeft + leftRepeats,
         [] { UiFocus::navigate(UiNavigation::Left); });
  repeat(presses(KeyCode::RightArrow, KeyCode::JoystickDpadRight) + stickRight + rightRepeats,
         [] { UiFocus::navigate(UiNavigation::Right); });
  repeat(presses(KeyCode::Return, KeyCode::JoystickA), [] { UiFocus::submit(); });
}

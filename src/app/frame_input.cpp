#include "app/frame_input.h"

#include <cmath>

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
  return PointerPhase::Canceled;
}
}  // namespace

PointerFrame pointerFrameFrom(const InputFrame& input) {
  PointerFrame f;
  f.mousePosition = input.mousePosition;
  f.mouseHeld = input.mouseHeld[0];
  for (const Touch& t : input.touches) f.touches.push_back({t.fingerId, t.position, phaseOf(t.phase)});
  return f;
}

void feedUiFocus() {
  auto down = [](KeyCode a, KeyCode b) { return Input::getKeyDown(a) || Input::getKeyDown(b); };
  // The stick moves the focus once per push, not once per frame.
  static float lastStick = 0;
  float stick = Input::current().leftStickX;
  bool stickLeft = stick < -0.5f && lastStick >= -0.5f, stickRight = stick > 0.5f && lastStick <= 0.5f;
  lastStick = stick;
  if (down(KeyCode::UpArrow, KeyCode::JoystickDpadUp)) UiFocus::navigate(UiNavigation::Up);
  if (down(KeyCode::DownArrow, KeyCode::JoystickDpadDown)) UiFocus::navigate(UiNavigation::Down);
  if (down(KeyCode::LeftArrow, KeyCode::JoystickDpadLeft) || stickLeft) UiFocus::navigate(UiNavigation::Left);
  if (down(KeyCode::RightArrow, KeyCode::JoystickDpadRight) || stickRight) UiFocus::navigate(UiNavigation::Right);
  if (down(KeyCode::Return, KeyCode::JoystickA)) UiFocus::submit();
}

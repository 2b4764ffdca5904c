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
  for (const MouseButtonEdge& e : input.leftButtonEdges) f.mouseEdges.push_back({e.down, e.position});
  for (const Touch& t : input.touches) f.touches.push_back({t.fingerId, t.position, phaseOf(t.phase)});
  return f;
}

void feedUiFocus() {
  // Every press moves once, even two inside one frame.
  auto presses = [](KeyCode a, KeyCode b) { return Input::keyPresses(a) + Input::keyPresses(b); };
  auto repeat = [](int n, auto&& act) {
    for (int i = 0; i < n; ++i) act();
  };
  // The stick moves the focus once per push, not once per frame.
  static Vector2 lastStick;
  const Vector2 stick{Input::current().leftStickX, Input::current().leftStickY};
  auto pushed = [&](float now, float before, float sign) { return now * sign > 0.5f && before * sign <= 0.5f; };
  const int stickLeft = pushed(stick.x, lastStick.x, -1), stickRight = pushed(stick.x, lastStick.x, 1);
  const int stickUp = pushed(stick.y, lastStick.y, -1), stickDown = pushed(stick.y, lastStick.y, 1);
  lastStick = stick;
  repeat(presses(KeyCode::UpArrow, KeyCode::JoystickDpadUp) + stickUp, [] { UiFocus::navigate(UiNavigation::Up); });
  repeat(presses(KeyCode::DownArrow, KeyCode::JoystickDpadDown) + stickDown,
         [] { UiFocus::navigate(UiNavigation::Down); });
  repeat(presses(KeyCode::LeftArrow, KeyCode::JoystickDpadLeft) + stickLeft,
         [] { UiFocus::navigate(UiNavigation::Left); });
  repeat(presses(KeyCode::RightArrow, KeyCode::JoystickDpadRight) + stickRight,
         [] { UiFocus::navigate(UiNavigation::Right); });
  repeat(presses(KeyCode::Return, KeyCode::JoystickA), [] { UiFocus::submit(); });
}

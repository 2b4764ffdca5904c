#include "platform/input/input.h"

#include <cmath>

InputFrame Input::previous_;
InputFrame Input::current_;
InputFrame Input::overlay_;

namespace {
size_t index(KeyCode k) { return static_cast<size_t>(k); }
}  // namespace

bool Input::getKey(KeyCode key) { return current_.held[index(key)]; }
bool Input::getKeyDown(KeyCode key) { return current_.held[index(key)] && !previous_.held[index(key)]; }
bool Input::getKeyUp(KeyCode key) { return !current_.held[index(key)] && previous_.held[index(key)]; }

bool Input::getMouseButton(int b) { return b >= 0 && b < 3 && current_.mouseHeld[static_cast<size_t>(b)]; }
bool Input::getMouseButtonDown(int b) {
  return b >= 0 && b < 3 && current_.mouseHeld[static_cast<size_t>(b)] && !previous_.mouseHeld[static_cast<size_t>(b)];
}
bool Input::getMouseButtonUp(int b) {
  return b >= 0 && b < 3 && !current_.mouseHeld[static_cast<size_t>(b)] && previous_.mouseHeld[static_cast<size_t>(b)];
}
Vector2 Input::mousePosition() { return current_.mousePosition; }
int Input::touchCount() { return static_cast<int>(current_.touches.size()); }
Touch Input::getTouch(int i) {
  if (i < 0 || i >= touchCount()) return {};
  return current_.touches[static_cast<size_t>(i)];
}
Vector3 Input::acceleration() { return current_.acceleration; }

float Input::getAxis(std::string_view name) {
  if (name != "Horizontal") return 0.0f;
  float keys = 0;
  if (getKey(KeyCode::RightArrow) || getKey(KeyCode::D)) keys += 1;
  if (getKey(KeyCode::LeftArrow) || getKey(KeyCode::A)) keys -= 1;
  float stick = current_.leftStickX;
  return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

const InputFrame& Input::current() { return current_; }

void Input::beginFrame(const InputFrame& frame) {
  previous_ = current_;
  current_ = frame;
  for (size_t k = 0; k < current_.held.size(); ++k) current_.held[k] = current_.held[k] || overlay_.held[k];
  if (std::fabs(overlay_.leftStickX) > std::fabs(current_.leftStickX)) current_.leftStickX = overlay_.leftStickX;
  for (const Touch& t : overlay_.touches) current_.touches.push_back(t);
}

void Input::reset() {
  previous_ = InputFrame{};
  current_ = InputFrame{};
  overlay_ = InputFrame{};
}

InputFrame& Input::overlay() { return overlay_; }

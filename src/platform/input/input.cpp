/*
 * Keeps the player's input for the running frame as static state and answers the game's queries
 * from it. Backends fill an InputFrame, through keyEvent and mouseEvent when they see events;
 * beginFrame copies it in, merges the overlay and works out how often each key and button went
 * down and up. The queries read those results, which hold until the next beginFrame or reset,
 * except that takeKeyUp uses up a release.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

InputFrame Input::previous_;
InputFrame Input::current_;
InputFrame Input::overlay_;
std::array<int, InputFrame::kKeys> Input::keyDowns_{};
std::array<int, InputFrame::kKeys> Input::keyUps_{};
std::array<int, 3> Input::mouseDowns_{};
std::array<int, 3> Input::mouseUps_{};

namespace {
size_t index(KeyCode k) { return static_cast<size_t>(k); }
bool validButton(int b) { return b >= 0 && b < 3; }

// Counted events win; a held-only report still gives one edge when its state changed.
int edges(int counted, bool changed) { return std::max(counted, changed ? 1 : 0); }
}  // namespace

void InputFrame::keyEvent(KeyCode k, bool down) {
  // None is what an unmapped key becomes, and Count is one past the arrays' end.
  if (k == KeyCode::None || k == KeyCode::Count) return;
  held[index(k)] = down;
  (down ? presses : releases)[index(k)]++;
}

void InputFrame::mouseEvent(int button, bool down, Vector2 position) {
  if (!validButton(button)) return;
  const auto b = static_cast<size_t>(button);
  mouseHeld[b] = down;
  (down ? mousePresses : mouseReleases)[b]++;
  mousePosition = position;
  // The counts lose order and place, so the left button's changes are also kept one by one.
  if (button == 0) leftButtonEdges.push_back({down, position});
}

bool Input::getKey(KeyCode key) { return current_.held[index(key)]; }
bool Input::getKeyDown(KeyCode key) { return keyDowns_[index(key)] > 0; }
bool Input::getKeyUp(KeyCode key) { return keyUps_[index(key)] > 0; }
int Input::keyPresses(KeyCode key) { return keyDowns_[index(key)]; }
bool Input::takeKeyUp(KeyCode key) {
  if (keyUps_[index(key)] == 0) return false;
  // Clears the whole count, so two releases in one frame are used up by one call.
  keyUps_[index(key)] = 0;
  return true;
}

bool Input::getMouseButton(int b) { return validButton(b) && current_.mouseHeld[static_cast<size_t>(b)]; }
bool Input::getMouseButtonDown(int b) { return validButton(b) && mouseDowns_[static_cast<size_t>(b)] > 0; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && mouseUps_[static_cast<size_t>(b)] > 0; }
Vector2 Input::mousePosition() { return current_.mousePosition; }
int Input::touchCount() { return static_cast<int>(current_.touches.size()); }
Touch Input::getTouch(int i) {
  // An index out of range gives a default Touch, whose phase is Began; touchCount tells it from a
  // real one.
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
  // Opposite keys cancel to 0 and leave the stick in charge; one key held gives 1 and beats a
  // stick at 0.5.
  return std::fabs(stick) > std::fabs(keys) ? stick : keys;
}

const InputFrame& Input::current() { return current_; }

void Input::beginFrame(const InputFrame& frame) {
  // current_ already holds the overlay's keys, so one that stays held there gives a down edge only
  // in its first frame.
  previous_ = current_;
  current_ = frame;
  for (size_t k = 0; k < current_.held.size(); ++k) {
    current_.held[k] = current_.held[k] || overlay_.held[k];
    const bool was = previous_.held[k], is = current_.held[k];
    keyDowns_[k] = edges(current_.presses[k], is && !was);
    keyUps_[k] = edges(current_.releases[k], was && !is);
  }
  for (size_t b = 0; b < 3; ++b) {
    const bool was = previous_.mouseHeld[b], is = current_.mouseHeld[b];
    mouseDowns_[b] = edges(current_.mousePresses[b], is && !was);
    mouseUps_[b] = edges(current_.mouseReleases[b], was && !is);
  }
  // The larger deflection wins, so an overlay stick left at 0 does not cancel the player's.
  if (std::fabs(overlay_.leftStickX) > std::fabs(current_.leftStickX)) current_.leftStickX = overlay_.leftStickX;
  if (std::fabs(overlay_.leftStickY) > std::fabs(current_.leftStickY)) current_.leftStickY = overlay_.leftStickY;
  for (const Touch& t : overlay_.touches) current_.touches.push_back(t);
}

void Input::reset() {
  previous_ = InputFrame{};
  current_ = InputFrame{};
  overlay_ = InputFrame{};
  keyDowns_.fill(0);
  keyUps_.fill(0);
  mouseDowns_.fill(0);
  mouseUps_.fill(0);
}

InputFrame& Input::overlay() { return overlay_; }

namespace {
const EngineReset resetInput{[] { Input::reset(); }};
}  // namespace

#include "app/frame_input.h"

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

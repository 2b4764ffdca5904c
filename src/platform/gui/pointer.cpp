/*
 * Compares each frame's input with the remembered button state and touch press positions, and
 * turns the differences into a list of events. The list is rebuilt on every beginFrame, while
 * presses last across frames so that a release can report where it began.
 */
#include "platform/gui/pointer.h"

#include <map>

#include "platform/core/engine.h"
#include "platform/gui/gui_screen.h"

namespace {
struct State {
  bool mouseHeld = false;
  Vector2 mousePress;
  std::map<int, Vector2> touchPress;  // finger id -> where it went down (top-left origin)
  std::vector<PointerEvent> events;
  unsigned serial = 0;
};
State& state() {
  static State s;
  return s;
}

Vector2 topLeft(Vector2 bottomLeft) {
  // On a screen 480 high, a y of 470 from the bottom becomes 10 from the top.
  return {bottomLeft.x, static_cast<float>(GuiScreen::height()) - bottomLeft.y};
}
}  // namespace

void Pointer::beginFrame(const PointerFrame& frame) {
  State& s = state();
  s.serial++;
  s.events.clear();

  Vector2 mouse = topLeft(frame.mousePosition);
  // Edges win over the held state: a down and an up in one frame give Began and Ended together.
  // Edges that repeat the current state add no event.
  if (!frame.mouseEdges.empty()) {
    for (const PointerButtonEdge& edge : frame.mouseEdges) {
      Vector2 at = topLeft(edge.position);
      if (edge.down && !s.mouseHeld) {
        s.mousePress = at;
        s.events.push_back({kMouse, PointerPhase::Began, at, at, true});
      } else if (!edge.down && s.mouseHeld) {
        s.events.push_back({kMouse, PointerPhase::Ended, at, s.mousePress, true});
      }
      s.mouseHeld = edge.down;
    }
  } else if (frame.mouseHeld && !s.mouseHeld) {
    s.mousePress = mouse;
    s.events.push_back({kMouse, PointerPhase::Began, mouse, mouse, true});
  } else if (frame.mouseHeld) {
    s.events.push_back({kMouse, PointerPhase::Moved, mouse, s.mousePress, true});
  } else if (s.mouseHeld) {
    s.events.push_back({kMouse, PointerPhase::Ended, mouse, s.mousePress, true});
  }
  s.mouseHeld = frame.mouseHeld;

  for (const PointerTouch& t : frame.touches) {
    Vector2 p = topLeft(t.position);
    // Starts with the current position as the press position, which stays for a touch whose start
    // was not seen.
    PointerEvent e{t.fingerId, t.phase, p, p, false};
    if (t.phase == PointerPhase::Began) {
      s.touchPress[t.fingerId] = p;
      e.pressSeen = true;
    } else if (auto it = s.touchPress.find(t.fingerId); it != s.touchPress.end()) {
      e.pressPosition = it->second;
      e.pressSeen = true;
      // Forgotten once the finger lifts, so a reused finger id cannot pick up an old press.
      if (t.phase == PointerPhase::Ended || t.phase == PointerPhase::Canceled) s.touchPress.erase(it);
    }
    s.events.push_back(e);
  }
}

const std::vector<PointerEvent>& Pointer::events() { return state().events; }

unsigned Pointer::frameSerial() { return state().serial; }

void Pointer::reset() {
  unsigned serial = state().serial;
  state() = State{};
  // The serial moves on instead of restarting at 0, so a reader that remembers the last one sees a
  // change.
  state().serial = serial + 1;
}

namespace {
const EngineReset resetPointer{[] { Pointer::reset(); }};
}  // namespace

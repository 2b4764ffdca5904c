#pragma once
// The pointers the GUI and the UI react to, once per frame: the mouse's left button and the
// touches. The driver fills a PointerFrame from its input (positions in screen pixels from the
// bottom-left corner, y up, as the input service reports them) and hands it to
// Pointer::beginFrame before the frame's simulation; the GUI's buttons and the UI's widgets
// read the resulting events.
#include <climits>
#include <vector>

#include "platform/core/math.h"

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerTouch {
  int fingerId = 0;
  Vector2 position;  // pixels, bottom-left origin, y up
  PointerPhase phase = PointerPhase::Began;
};

struct PointerButtonEdge {
  bool down = false;
  Vector2 position;  // pixels, bottom-left origin, y up
};

struct PointerFrame {
  Vector2 mousePosition;   // pixels, bottom-left origin, y up
  bool mouseHeld = false;  // the left button, at the end of the frame
  // The left button's changes inside the frame, in order, so a click shorter than a frame is
  // still a press and a release; empty from a driver that only knows the held state.
  std::vector<PointerButtonEdge> mouseEdges;
  std::vector<PointerTouch> touches;
};

struct PointerEvent {
  int pointerId = 0;  // Pointer::kMouse or a touch's finger id
  PointerPhase phase = PointerPhase::Began;
  Vector2 position;       // screen pixels, top-left origin, y down
  Vector2 pressPosition;  // where this pointer went down (top-left origin)
  bool pressSeen = false;  // false for a touch that went down before we were told
};

class Pointer {
 public:
  static constexpr int kMouse = INT_MIN;

  // Works out this frame's events against the last frame; flips y with GuiScreen's height.
  static void beginFrame(const PointerFrame& frame);
  // The mouse while its button is down (press, hold, release) and every touch.
  static const std::vector<PointerEvent>& events();
  // Counts beginFrame calls, so per-frame consumers can tell a new frame from the same one.
  static unsigned frameSerial();
  // Forgets every pointer (a new scene, tests).
  static void reset();
};

/*
 * Compares each frame with the last one drawn and remembers only those it lets through.
 */
#include "app/redraw_gate.h"

bool RedrawGate::shouldDraw(const Frame& frame) {
  const bool draw = !drawnOnce_ || frame.forced || frame.signature != shown_ || frame.now - shownAt_ >= kRefreshPeriod;
  if (!draw) return false;
  drawnOnce_ = true;
  shown_ = frame.signature;
  shownAt_ = frame.now;
  return true;
}

#include "platform/input/key_repeat.h"

int KeyRepeat::update(bool held, float nowSeconds) {
  if (!held) {
    held_ = false;
    return 0;
  }
  if (!held_) {
    held_ = true;
    nextAt_ = nowSeconds + kDelaySeconds;
    return 0;
  }
  int due = 0;
  // A slow frame catches up, but never by more than a few steps.
  while (nowSeconds >= nextAt_ && due < 4) {
    ++due;
    nextAt_ += kIntervalSeconds;
  }
  if (nowSeconds >= nextAt_) nextAt_ = nowSeconds + kIntervalSeconds;
  return due;
}

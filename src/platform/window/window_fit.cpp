#include "platform/window/window_fit.h"

#include <algorithm>

PixelSize fitWindowToDisplay(PixelSize wanted, PixelSize usable) {
  if (usable.width <= 0 || usable.height <= 0) return wanted;
  return {std::min(wanted.width, usable.width), std::min(wanted.height, usable.height)};
}

PixelPoint keepWindowOnDisplay(PixelPoint position, PixelSize size, PixelRect usable) {
  if (usable.width <= 0 || usable.height <= 0) return position;
  // The far edge first, so a window larger than the display keeps its top left on it.
  auto keep = [](int at, int length, int start, int span) { return std::max(std::min(at, start + span - length), start); };
  return {keep(position.x, size.width, usable.x, usable.width), keep(position.y, size.height, usable.y, usable.height)};
}

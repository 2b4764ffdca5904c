#include "platform/window/window_fit.h"

#include <algorithm>

PixelSize fitWindowToDisplay(PixelSize wanted, PixelSize usable) {
  if (usable.width <= 0 || usable.height <= 0) return wanted;
  return {std::min(wanted.width, usable.width), std::min(wanted.height, usable.height)};
}

#pragma once
// A window never larger than the part of the display it can use (the desktop less its panels).
struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

// `usable` of zero size (unknown) leaves `wanted` as it is.
PixelSize fitWindowToDisplay(PixelSize wanted, PixelSize usable);

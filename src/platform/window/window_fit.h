#pragma once
// A window never larger than the part of the display it can use (the desktop less its panels),
// and never left hanging off it.
struct PixelSize {
  int width = 0, height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// `usable` of zero size (unknown) leaves `wanted` as it is.
PixelSize fitWindowToDisplay(PixelSize wanted, PixelSize usable);

// Where a window of `size` whose top left is at `position` goes so that all of it is on
// `usable`: moved no further than it must, to the top left when it is larger. A `usable` of
// zero size (unknown) leaves it where it is.
PixelPoint keepWindowOnDisplay(PixelPoint position, PixelSize size, PixelRect usable);

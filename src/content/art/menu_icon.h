#pragma once
// The symbols of the menus' icon buttons.
#include "content/art/canvas.h"

namespace art {

enum class MenuIcon {
  Back, Close, Setting, Achievement, Shop, Home, Restart, Next, Resume, Upgrade, FreeCoins, Exit, Count
};

void drawMenuIcon(Image& image, MenuIcon icon, const Rect& box, const Paint& paint);

}  // namespace art

#pragma once
// The game's desktop icon, drawn with the same kit as the rest of its art: a red car crossing
// the finish line at night, on a rounded square.
#include <string>

#include "content/art/image.h"

namespace GameIcon {
art::Image draw(int sizePixels);
// The sizes desktops look for in the hicolor theme, 16 to 512 pixels.
const int* sizes(int& count);
// Writes <folder>/<n>x<n>/apps/circuitsix.png for every size; false, with a message, on failure.
bool writeThemeFolders(const std::string& folder, std::string& error);
}  // namespace GameIcon

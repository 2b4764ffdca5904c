#pragma once
// Finds a font file by name in the places Linux desktops keep fonts: $XDG_DATA_HOME/fonts,
// ~/.fonts and <each of $XDG_DATA_DIRS>/fonts (/usr/local/share/fonts, /usr/share/fonts), up
// to four folders deep, so Debian's truetype/dejavu/ and other distributions' dejavu/ or TTF/
// are all found.
#include <string>
#include <string_view>
#include <vector>

namespace FontLookup {
// The full path of the first file of that name, or empty. Remembered per name.
std::string find(std::string_view fileName);
// The folders find() looks in, in order.
std::vector<std::string> searchFolders();
}  // namespace FontLookup

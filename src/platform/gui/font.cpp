/*
 * Keeps one process-wide list of font families, to which Font is an index. Entry 0 is DejaVu Sans,
 * placed there when the list is first used, and it is what a default Font refers to. Families are
 * added but not removed, so an id from add() stays valid.
 */
#include "platform/gui/font.h"

#include <vector>

#include "platform/core/font_lookup.h"

namespace {
struct Family {
  FontFiles files;
  int defaultSize;
};
std::vector<Family>& families() {
  static std::vector<Family> all{{Font::dejaVuSansFiles(), 16}};
  return all;
}
}  // namespace

FontFiles Font::dejaVuSansFiles() {
  // A face not found keeps its Debian path, so the message about it names a real place.
  auto locate = [](const char* name) {
    std::string path = FontLookup::find(name);
    return path.empty() ? std::string("/usr/share/fonts/truetype/dejavu/") + name : path;
  };
  return {locate("DejaVuSans.ttf"), locate("DejaVuSans-Bold.ttf"), locate("DejaVuSans-Oblique.ttf"),
          locate("DejaVuSans-BoldOblique.ttf")};
}

Font Font::add(FontFiles files, int defaultSize) {
  families().push_back({std::move(files), defaultSize > 0 ? defaultSize : 16});
  return Font(static_cast<int>(families().size()) - 1);
}

int Font::defaultSize() const {
  const auto& all = families();
  return id_ >= 0 && id_ < static_cast<int>(all.size()) ? all[static_cast<size_t>(id_)].defaultSize : 16;
}

// An id outside the list uses the files of entry 0. The reference is good only until the next
// add(), which may move the families in memory.
const std::string& Font::file(FontStyle style) const {
  const auto& all = families();
  const FontFiles& f = id_ >= 0 && id_ < static_cast<int>(all.size()) ? all[static_cast<size_t>(id_)].files : all[0].files;
  const std::string* pick = &f.regular;
  switch (style) {
    case FontStyle::Normal: break;
    case FontStyle::Bold: pick = &f.bold; break;
    case FontStyle::Italic: pick = &f.italic; break;
    // Bold italic tries the bold face before the regular one; the return below covers a family
    // that has neither.
    case FontStyle::BoldAndItalic: pick = f.boldItalic.empty() ? &f.bold : &f.boldItalic; break;
  }
  // Only an empty path counts as missing here; whether the file can be read is not checked.
  return pick->empty() ? f.regular : *pick;
}

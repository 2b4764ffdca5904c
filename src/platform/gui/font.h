#pragma once
// Typeface families for labels and texts: a cheap handle to up to four TrueType files
// (regular, bold, italic, bold italic). The default family is DejaVu Sans. A file that cannot be
// read is logged once and replaced by the family's regular face, then by the built-in font.
#include <string>

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct FontFiles {
  std::string regular, bold, italic, boldItalic;  // empty: use the regular face
};

class Font {
 public:
  // The default family.
  Font() = default;
  // Registers a family. defaultSize (reference units) is what a style with font size 0 gets.
  static Font add(FontFiles files, int defaultSize = 16);
  // DejaVu Sans from the system's font folder.
  static FontFiles dejaVuSansFiles();

  int id() const { return id_; }
  int defaultSize() const;
  // The file for a style, falling back to the regular face when the style has none.
  const std::string& file(FontStyle style) const;
  bool operator==(const Font&) const = default;

 private:
  explicit Font(int id) : id_(id) {}
  int id_ = 0;
};

/*
 * Turns text with inline tags into runs of one colour and style each, and decodes UTF-8 one
 * character at a time. parseRichText gathers plain text in a buffer and closes a run when a known
 * tag changes the style, using parseColor for colour values and combine for the font style.
 * decodeUtf8 stands apart from the parser; the text layout calls it on the finished runs.
 */
#include "platform/gui/rich_text.h"

#include <cctype>
#include <optional>

namespace {
std::optional<Color> parseColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given: #FF8000 gives 255, 128, 0, 255.
    unsigned bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); i += 2) {
      unsigned b = 0;
      for (size_t k = i; k < i + 2; ++k) {
        int c = std::tolower(static_cast<unsigned char>(v[k]));
        if (c >= '0' && c <= '9') b = b * 16 + static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') b = b * 16 + static_cast<unsigned>(c - 'a' + 10);
        else return std::nullopt;
      }
      bytes[i / 2] = b;
    }
    return Color::fromBytes(static_cast<int>(bytes[0]), static_cast<int>(bytes[1]), static_cast<int>(bytes[2]),
                            static_cast<int>(bytes[3]));
  }
  struct Named { std::string_view name; Color color; };
  static const Named named[] = {{"white", Color::white()}, {"black", Color::black()}, {"red", Color::red()},
                                {"green", Color::green()}, {"blue", Color::blue()}, {"yellow", Color::yellow()},
                                {"grey", Color::gray()}, {"gray", Color::gray()}};
  for (const Named& n : named)
    if (v == n.name) return n.color;
  return std::nullopt;
}

FontStyle combine(bool bold, bool italic) {
  if (bold && italic) return FontStyle::BoldAndItalic;
  if (bold) return FontStyle::Bold;
  if (italic) return FontStyle::Italic;
  return FontStyle::Normal;
}
}  // namespace

std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, FontStyle baseStyle, bool rich) {
  std::vector<TextRun> runs;
  if (!rich) {
    if (!text.empty()) runs.push_back({std::string(text), baseColor, baseStyle});
    return runs;
  }
  const bool baseBold = baseStyle == FontStyle::Bold || baseStyle == FontStyle::BoldAndItalic;
  const bool baseItalic = baseStyle == FontStyle::Italic || baseStyle == FontStyle::BoldAndItalic;
  // The base colour sits at the bottom and is never popped, so colors.back() is valid even outside
  // every tag.
  std::vector<Color> colors{baseColor};
  int bold = 0, italic = 0;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    // Bold and italic are depths, so two opened bolds need two closes; a bold base stays bold
    // whatever the tags do.
    runs.push_back({std::move(pending), colors.back(), combine(baseBold || bold > 0, baseItalic || italic > 0)});
    pending.clear();
  };

  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "b") { flush(); bold++; }
        else if (tag == "i") { flush(); italic++; }
        else if (tag == "/b" && bold > 0) { flush(); bold--; }
        else if (tag == "/i" && italic > 0) { flush(); italic--; }
        else if (tag == "/color" && colors.size() > 1) { flush(); colors.pop_back(); }
        else if (tag.substr(0, 6) == "color=") {
          std::optional<Color> c = parseColor(tag.substr(6));
          if (c) { flush(); colors.push_back(*c); }
          else known = false;
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // A tag not recognised gives up only its '<', and the scan goes on with the next byte, so a
    // real tag opened before the same '>' is still found.
    pending.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

// The caller must keep i below text.size(); each path moves i on by at least one byte, so a
// decoding loop ends.
char32_t decodeUtf8(std::string_view text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b0;
  }
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  // For 0xC3 0xA9 the lead byte leaves 3, then 3 x 64 + 0x29 makes 233 (U+00E9).
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b >> 6) != 0x2) {
      // Stops at the offending byte so that it is decoded next: 0xC3 0x41 gives U+FFFD, then A.
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp > 0x10FFFF ? 0xFFFD : cp;
}

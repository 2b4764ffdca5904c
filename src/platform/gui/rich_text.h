#pragma once
// Texts with inline markup, as the screens write them: <color=#RRGGBB[AA]>...</color>,
// <b>...</b> and <i>...</i>, nested. A tag that is unknown or closes nothing stays as text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/gui/font.h"

struct TextRun {
  std::string text;  // UTF-8
  Color color;
  FontStyle style = FontStyle::Normal;
  bool operator==(const TextRun&) const = default;
};

// With rich false the whole text is one run.
std::vector<TextRun> parseRichText(std::string_view text, Color baseColor, FontStyle baseStyle, bool rich = true);

// Decodes one UTF-8 character at text[i] and advances i; a malformed byte gives U+FFFD.
char32_t decodeUtf8(std::string_view text, size_t& i);

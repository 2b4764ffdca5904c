/*
 * Converts numbers to text and back with to_chars and from_chars, which ignore the locale. Parsing
 * must use up the whole text, and failure gives an empty optional, so it cannot be mistaken for a
 * stored zero.
 */
#include "profile/value_text.h"

#include <charconv>

namespace ValueText {
namespace {
constexpr int FLOAT_DIGITS = 7;

// from_chars takes no '+', which a hand-edited or foreign save may carry.
std::string_view withoutPlus(std::string_view text) {
  // The '-' test keeps "+-5" from passing as "-5"; a lone "+" stays as it is and fails to parse.
  return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}
}  // namespace

std::string fromInt(int value) { return std::to_string(value); }

std::string fromFloat(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, FLOAT_DIGITS);
  // to_chars writes no terminating null, so result.ptr marks the end.
  return std::string(buffer, result.ptr);
}

std::optional<int> toInt(std::string_view text) {
  text = withoutPlus(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" stops at the 'a' and fails the end test; "2147483648" overflows and sets error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<float> toFloat(std::string_view text) {
  // A copy, because the comma is overwritten in place: "1,5" reads as 1.5, while "1,234.5" keeps
  // its comma and is refused.
  std::string normalised(withoutPlus(text));
  // One ',' and no '.' is a comma decimal mark; anything else with a ',' stays unparsable.
  if (auto comma = normalised.find(','); comma != std::string::npos && normalised.find(',', comma + 1) == std::string::npos &&
                                         normalised.find('.') == std::string::npos)
    normalised[comma] = '.';
  float value = 0;
  auto [end, error] = std::from_chars(normalised.data(), normalised.data() + normalised.size(), value);
  if (error != std::errc() || end != normalised.data() + normalised.size() || normalised.empty()) return std::nullopt;
  return value;
}
}  // namespace ValueText

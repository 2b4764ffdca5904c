/*
 * Converts between UTF-8 text and ASCII bytes, putting '?' where ASCII has no equivalent.
 * asciiBytes walks the text by character and uses sequenceLength to learn how many bytes one '?'
 * stands for, while asciiText works byte by byte.
 */
#include "platform/crypto/ascii.h"

namespace Crypto {
namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence that starts at text[i], or 0 when it is not one.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = at(i);
  std::size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;  // the second byte's range guards overlong forms and surrogates
  // 0xC0 and 0xC1 could only begin overlong forms, so they end in the final else, as do stray
  // continuation bytes and leads above 0xF4.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return 0;
  }
  // Tested before the following bytes are read, so a sequence cut off by the end of the text is
  // not read past it.
  if (i + length > text.size()) return 0;
  if (at(i + 1) < secondLow || at(i + 1) > secondHigh) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (!isContinuation(at(i + k))) return 0;
  }
  return length;
}
}  // namespace

Bytes asciiBytes(std::string_view utf8) {
  Bytes bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes.push_back(c);
      ++i;
      continue;
    }
    bytes.push_back('?');
    std::size_t length = sequenceLength(utf8, i);
    // The bytes C3 A9 advance by two for one '?'; a C3 followed by 'a' advances by one, and the
    // 'a' is kept.
    i += length == 0 ? 1 : length;
  }
  return bytes;
}

std::string asciiText(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::uint8_t b : bytes) text.push_back(b > 127 ? '?' : static_cast<char>(b));
  return text;
}
}  // namespace Crypto

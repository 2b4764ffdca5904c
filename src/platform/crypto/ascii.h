#pragma once
// ASCII text encoding: one byte per character, '?' for every character above 127.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace Crypto {
// The text is UTF-8: each character beyond ASCII (a whole multi-byte sequence) becomes one '?',
// and so does each byte that is not part of a valid sequence.
Bytes asciiBytes(std::string_view utf8);
// Each byte above 127 becomes '?'.
std::string asciiText(std::span<const std::uint8_t> bytes);
}  // namespace Crypto

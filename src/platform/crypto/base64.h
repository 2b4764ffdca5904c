#pragma once
// Standard Base64: the RFC 4648 alphabet, '=' padding, no line breaks.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace Crypto {
std::string base64Encode(std::span<const std::uint8_t> bytes);
// Refuses text whose length is not a multiple of 4, characters outside the alphabet, blanks,
// and '=' anywhere but the last one or two places.
BytesResult base64Decode(std::string_view text);
}  // namespace Crypto

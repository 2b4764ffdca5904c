#pragma once
// Key derivation from a pass phrase (PBKDF2 with HMAC-SHA1).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/crypto/bytes.h"

namespace Crypto {
// The password is taken as its bytes (UTF-8 text stays UTF-8). iterations must be at least 1.
Bytes pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t keyBytes);
}  // namespace Crypto

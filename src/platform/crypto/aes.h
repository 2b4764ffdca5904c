#pragma once
// AES with a 256-bit key in CBC mode. The save cipher pads with zero bytes on the way in and
// strips nothing on the way out, so these are the two directions it needs.
#include <array>
#include <cstdint>
#include <span>

#include "platform/crypto/bytes.h"

namespace Crypto {
using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;
inline constexpr std::size_t AES_BLOCK_BYTES = 16;

// Fills a last partial block with zero bytes; a whole number of blocks gets no extra block and
// empty input gives empty output.
Bytes aes256CbcEncryptZeroPadding(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> plain);

// Deciphers every block and removes nothing. Refuses input that is not a whole number of blocks.
BytesResult aes256CbcDecryptNoPadding(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> cipher);
}  // namespace Crypto

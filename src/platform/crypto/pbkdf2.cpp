/*
 * Derives a key of the requested length from a password and a salt with libcrypto's PBKDF2.
 */
#include "platform/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Crypto {
Bytes pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t keyBytes) {
  // A caller's mistake surfaces as invalid_argument, apart from the runtime_error for a failure
  // inside libcrypto.
  if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
  Bytes key(keyBytes);
  if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(key.size()),
                             key.data()) != 1)
    throw std::runtime_error("PBKDF2-HMAC-SHA1 failed in libcrypto");
  return key;
}
}  // namespace Crypto

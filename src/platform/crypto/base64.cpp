#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Crypto {
namespace {
bool inAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// libcrypto's decoder skips blanks and tolerates stray padding, so the text is checked first.
std::string refusal(std::string_view text) {
  if (text.size() % 4 != 0) return "Base64 text of " + std::to_string(text.size()) + " characters is not a multiple of 4";
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!inAlphabet(text[i])) return "Base64 text has an invalid character at position " + std::to_string(i);
  }
  return {};
}
}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // the encoder also writes a NUL
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  if (written < 0) throw std::runtime_error("Base64 encoding failed in libcrypto");
  text.resize(static_cast<std::size_t>(written));
  return text;
}

BytesResult base64Decode(std::string_view text) {
  if (std::string error = refusal(text); !error.empty()) return {{}, error};
  if (text.empty()) return {};
  Bytes bytes(text.size() / 4 * 3);
  int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return {{}, "Base64 text does not decode"};
  // The decoder turns '=' into zero bytes; they are not part of the data.
  std::size_t padding = text.back() == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
  bytes.resize(bytes.size() - padding);
  return {bytes, {}};
}
}  // namespace Crypto

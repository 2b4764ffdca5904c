// Published test vectors for the cipher primitives, plus the refusals the save reader relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/crypto/aes.h"
#include "platform/crypto/ascii.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"

namespace {
using Crypto::Bytes;

// Reads two digits per byte, so "0c60" becomes 0x0c, 0x60. A single digit left at the end is
// dropped, and std::stoi throws if a pair does not start with a hex digit.
Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

Bytes fromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Gives the fixed-size arrays that the cipher takes for key and IV. The text must hold at least N
// bytes, 64 digits for a 32-byte key, because copy_n reads N of them without looking at the size;
// further bytes are ignored.
template <std::size_t N>
std::array<std::uint8_t, N> fixed(std::string_view hex) {
  Bytes bytes = fromHex(hex);
  std::array<std::uint8_t, N> out{};
  std::copy_n(bytes.begin(), N, out.begin());
  return out;
}

// RFC 6070 (the 16777216-iteration case is left out: it takes seconds).
struct Pbkdf2Case {
  std::string password, salt;
  int iterations;
  std::size_t length;
  const char* keyHex;
};

TEST(Pbkdf2HmacSha1, MatchesRfc6070Vectors) {
  // SHA-1 yields 20 bytes a block, so the length of 25 needs a second block cut to 5 bytes, and 16
  // cuts the first. The strings with a zero inside are built with an explicit length, or they
  // would end at the zero.
  const std::vector<Pbkdf2Case> cases = {
      {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::pbkdf2HmacSha1(c.password, fromText(c.salt), c.iterations, c.length), fromHex(c.keyHex))
        << c.password << " / " << c.iterations;
  }
}

// NIST SP 800-38A F.2.5 / F.2.6: CBC-AES256, four blocks.
constexpr const char* NIST_KEY = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* NIST_IV = "000102030405060708090a0b0c0d0e0f";
// The two literals join into 128 digits, which are 64 bytes or four whole blocks.
constexpr const char* NIST_PLAIN =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* NIST_CIPHER =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(Aes256Cbc, EncryptsNistVectorWithoutAddingABlock) {
  // The input is already a multiple of 16 bytes, so the output must be 64 bytes as well; a padding
  // scheme that always adds something would give 80.
  EXPECT_EQ(Crypto::aes256CbcEncryptZeroPadding(fixed<32>(NIST_KEY), fixed<16>(NIST_IV), fromHex(NIST_PLAIN)),
            fromHex(NIST_CIPHER));
}

TEST(Aes256Cbc, DecryptsNistVector) {
  auto result = Crypto::aes256CbcDecryptNoPadding(fixed<32>(NIST_KEY), fixed<16>(NIST_IV), fromHex(NIST_CIPHER));
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.bytes, fromHex(NIST_PLAIN));
}

TEST(Aes256Cbc, ZeroPaddingFillsOnlyThePartialBlock) {
  auto key = fixed<32>(NIST_KEY);
  auto iv = fixed<16>(NIST_IV);
  // No input means no partial block, so nothing is written at all.
  EXPECT_TRUE(Crypto::aes256CbcEncryptZeroPadding(key, iv, Bytes{}).empty());
  // The first 17 plain bytes, padded, encipher like the two blocks with zeros written out.
  Bytes plain = fromHex(NIST_PLAIN);
  // 17 bytes are one full block and one byte of the next. Fifteen zeros fill it up to 32.
  Bytes partial(plain.begin(), plain.begin() + 17);
  Bytes padded = partial;
  padded.resize(32, 0);
  Bytes cipher = Crypto::aes256CbcEncryptZeroPadding(key, iv, partial);
  EXPECT_EQ(cipher.size(), 32u);
  EXPECT_EQ(cipher, Crypto::aes256CbcEncryptZeroPadding(key, iv, padded));
  // Deciphering strips nothing: the zeros come back.
  auto back = Crypto::aes256CbcDecryptNoPadding(key, iv, cipher);
  // The cipher text does not tell padding from data, so a caller who needs the true length has to
  // keep it elsewhere.
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.bytes, padded);
}

TEST(Aes256Cbc, DecryptRefusesPartialBlocks) {
  // Lengths on both sides of the 16-byte block, and one past two blocks. A refusal must leave no
  // bytes behind, so a caller cannot take half a result for a whole one.
  for (std::size_t length : {1u, 15u, 17u, 33u}) {
    auto result = Crypto::aes256CbcDecryptNoPadding(fixed<32>(NIST_KEY), fixed<16>(NIST_IV), Bytes(length, 7));
    EXPECT_FALSE(result.ok()) << length;
    EXPECT_TRUE(result.bytes.empty());
  }
  // Zero bytes are zero whole blocks, which counts as success and not as a refusal.
  EXPECT_TRUE(Crypto::aes256CbcDecryptNoPadding(fixed<32>(NIST_KEY), fixed<16>(NIST_IV), Bytes{}).ok());
}

// RFC 4648 section 10.
TEST(Base64, MatchesRfc4648Vectors) {
  // Lengths 0 to 6 go through each remainder by three twice: one byte left over ends in two equals
  // signs, two bytes in one, none in no padding.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Crypto::base64Encode(fromText(plain)), encoded);
    auto decoded = Crypto::base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error;
    EXPECT_EQ(decoded.bytes, fromText(plain)) << encoded;
  }
}

TEST(Base64, RoundTripsEveryByteValueWithoutLineBreaks) {
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  std::string text = Crypto::base64Encode(all);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // 256 bytes are 85 groups of three and one byte more, so 86 groups of four characters: 344.
  EXPECT_EQ(text.size(), 344u);
  EXPECT_EQ(Crypto::base64Decode(text).bytes, all);
}

TEST(Base64, RefusesInvalidText) {
  // Among these are lengths that are no multiple of four, white space, a foreign character, too
  // much padding, padding before data, the URL alphabet with - and _, and two encoded texts joined
  // together. The decoder is strict and skips nothing.
  for (const char* text : {"Zg=", "Zm9", "Zm9v\n", "Zm 9v", "Zm9$", "Z===", "Zg=a", "=Zm9", "Zm-_", "Zm9vYg==Zm9v"}) {
    auto result = Crypto::base64Decode(text);
    EXPECT_FALSE(result.ok()) << '"' << text << '"';
    EXPECT_FALSE(result.error.empty());
  }
}

TEST(AsciiText, ReplacesEveryNonAsciiCharacterByOneQuestionMark) {
  EXPECT_EQ(Crypto::asciiBytes("Cash"), fromText("Cash"));
  EXPECT_EQ(Crypto::asciiBytes("caf\xC3\xA9!"), fromText("caf?!"));           // two-byte character
  // The literal is split before the 5 because a hex escape takes every hex digit that follows it.
  // The b two lines below is kept apart for the same reason.
  EXPECT_EQ(Crypto::asciiBytes("\xE2\x82\xAC" "5"), fromText("?5"));          // three-byte character
  EXPECT_EQ(Crypto::asciiBytes("\xF0\x9F\x8F\x81"), fromText("?"));           // four-byte character
  EXPECT_EQ(Crypto::asciiBytes("a\xFF" "b\xC3"), fromText("a?b?"));            // stray and cut-off bytes
  EXPECT_EQ(Crypto::asciiBytes(std::string("a\0b", 3)), Bytes({'a', 0, 'b'}));
  // This direction works on single bytes: 0x80 and 0xFF each become a question mark, while 0x7F,
  // the last ASCII code, passes unchanged.
  EXPECT_EQ(Crypto::asciiText(Bytes({'o', 'k', 0x80, 0xFF, 0x7F})), "ok??\x7F");
}
}  // namespace

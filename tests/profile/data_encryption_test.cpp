// The save cipher against values computed once with the openssl command-line tool.
//
// Key:  openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:RaceCity -kdfopt salt:Salt2019
//         -kdfopt iter:1000 PBKDF2   (one line)
//       = d94b750a34af1f2db4cdf1f6b044c5bfd5a8f83a5d9f3968c3a2e415dc8e93f9
// IV:   printf 'Circuit6IVector1' | xxd -p = 436972637569743649566563746f7231
// Each text, zero-padded by hand to a multiple of 16 bytes:
//   { printf '%s' "$TEXT"; head -c $(( (16 - ${#TEXT} % 16) % 16 )) /dev/zero; } |
//     openssl enc -aes-256-cbc -K $KEY -iv $IV -nopad | base64 -w0
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/base64.h"
#include "profile/data_encryption.h"

namespace {
bool defaultKeyMaterial() {
  return std::string(CIRCUITSIX_PASS_PHRASE) == "RaceCity" && std::string(CIRCUITSIX_SALT) == "Salt2019" &&
         std::string(CIRCUITSIX_IV) == "Circuit6IVector1";
}

struct KnownAnswer {
  const char* plain;
  const char* cipher;
};

const std::vector<KnownAnswer> KNOWN_ANSWERS = {
    {"cash", "SjtadBfh9II+a51TTp160g=="},
    {"isBought_3", "c4h2q+7bNW45cJypPLvDCQ=="},
    {"color_0", "6Avr/rEggyWox5gKGfLECw=="},
    {"LastReward_35", "IZPSqjSqDGHbWsYLZT8Ggg=="},
    {"100", "D5K/jY4HdFH9Zn9szJ+zNw=="},
    {"0", "/Ux463hOIVF1prTxSbZnyQ=="},
    {"1", "6wjeGEEqjNaM79maQ29YCw=="},
    {"-250", "YhncxJb+9lAoveEGBDgezw=="},
    {"0.5", "oyLNMYR0rJU9Xwn1Lo8S5w=="},
    {"ABCDEFGHIJKLMNO", "gPjBE+YDOxU/8ywdsDCeew=="},                        // 15 bytes: one block
    {"ABCDEFGHIJKLMNOP", "4l+cdu5tU+9nobAb64wIhA=="},                       // 16 bytes: no extra block
    {"ABCDEFGHIJKLMNOPQ", "4l+cdu5tU+9nobAb64wIhA2/cQ6S3rqwKTHiHFiEyws="},  // 17 bytes: two blocks
    {"", ""},
};

class DataEncryptionTest : public ::testing::Test {
 protected:
  void SetUp() override { DataEncryption::setNeedEncryptionForTests(true); }
  void TearDown() override { DataEncryption::setNeedEncryptionForTests(true); }
};

TEST_F(DataEncryptionTest, MatchesOpensslWithTheDefaultKeyMaterial) {
  if (!defaultKeyMaterial()) GTEST_SKIP() << "built with other key material";
  for (const auto& known : KNOWN_ANSWERS) {
    EXPECT_EQ(DataEncryption::Encrypt(known.plain), known.cipher) << '"' << known.plain << '"';
    EXPECT_EQ(DataEncryption::Decrypt(known.cipher), known.plain) << known.cipher;
  }
}

TEST_F(DataEncryptionTest, CipherLengthIsWholeBlocksWithoutAnExtraOne) {
  const std::vector<std::pair<std::size_t, std::size_t>> plainToCipherBytes = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {17, 32}, {32, 32}};
  for (auto [plainBytes, cipherBytes] : plainToCipherBytes) {
    std::string plain(plainBytes, 'x');
    std::string cipher = DataEncryption::Encrypt(plain);
    EXPECT_EQ(Crypto::base64Decode(cipher).bytes.size(), cipherBytes) << plainBytes;
    EXPECT_EQ(cipher.size(), cipherBytes / 3 * 4 + (cipherBytes % 3 ? 4 : 0)) << plainBytes;
    EXPECT_EQ(DataEncryption::Decrypt(cipher), plain) << plainBytes;
  }
}

TEST_F(DataEncryptionTest, SameTextAlwaysEnciphersAlike) {
  EXPECT_EQ(DataEncryption::Encrypt("selectedCar"), DataEncryption::Encrypt("selectedCar"));
  EXPECT_NE(DataEncryption::Encrypt("selectedCar"), DataEncryption::Encrypt("selectedMap"));
}

TEST_F(DataEncryptionTest, NonAsciiBecomesQuestionMarkAndTrailingNulsGo) {
  EXPECT_EQ(DataEncryption::Decrypt(DataEncryption::Encrypt("caf\xC3\xA9")), "caf?");
  EXPECT_EQ(DataEncryption::Encrypt("caf\xC3\xA9"), DataEncryption::Encrypt("caf?"));
  EXPECT_EQ(DataEncryption::Decrypt(DataEncryption::Encrypt(std::string("abc\0\0", 5))), "abc");
  EXPECT_EQ(DataEncryption::Decrypt(DataEncryption::Encrypt(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST_F(DataEncryptionTest, TextThatCannotBeCipherTextThrows) {
  EXPECT_THROW(DataEncryption::Decrypt("not Base64!"), DecryptError);
  EXPECT_THROW(DataEncryption::Decrypt("QUJD"), DecryptError);  // 3 bytes, not a whole block
  EXPECT_THROW(DataEncryption::Decrypt(DataEncryption::Encrypt("x").substr(0, 20)), DecryptError);
}

TEST_F(DataEncryptionTest, SwitchedOffPassesTextThrough) {
  DataEncryption::setNeedEncryptionForTests(false);
  EXPECT_FALSE(DataEncryption::isNeedEncryption());
  EXPECT_EQ(DataEncryption::Encrypt("cash"), "cash");
  EXPECT_EQ(DataEncryption::Decrypt("not Base64!"), "not Base64!");
}
}  // namespace

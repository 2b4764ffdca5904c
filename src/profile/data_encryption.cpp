/*
 * Turns text into Base64 cipher text and back, for the tags and values of the preference store.
 * Encrypt and Decrypt share one key and IV, derived on first use and then kept for the life of the
 * process. A switch shared by the whole process makes both return their input unchanged, so text
 * written under one setting cannot be read properly under the other.
 */
#include "profile/data_encryption.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/ascii.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"

static_assert(sizeof(CIRCUITSIX_IV) - 1 == Crypto::AES_BLOCK_BYTES, "CIRCUITSIX_IV must be 16 ASCII characters");
static_assert(sizeof(CIRCUITSIX_SALT) - 1 >= 8, "CIRCUITSIX_SALT must be at least 8 characters");
static_assert(sizeof(CIRCUITSIX_PASS_PHRASE) - 1 >= 1, "CIRCUITSIX_PASS_PHRASE must not be empty");

namespace {
// Stored entries depend on the key this count yields. Another count, like another pass phrase,
// salt or IV, would encipher the tags differently, and existing entries would no longer be found.
constexpr int KEY_DERIVATION_ITERATIONS = 1000;

// Made once, the first time the class is used; the derivation is far too slow to run per access.
struct KeyMaterial {
  std::string PasswordHash = CIRCUITSIX_PASS_PHRASE;
  std::string SaltKey = CIRCUITSIX_SALT;
  std::string IVKey = CIRCUITSIX_IV;
  Crypto::AesKey keyBytes{};
  Crypto::AesIv ivKeyBytes{};

  KeyMaterial() {
    Crypto::Bytes salt = Crypto::asciiBytes(SaltKey);
    // Exactly keyBytes.size() bytes are asked for, so the copy below fills the array and stays
    // within it.
    Crypto::Bytes key = Crypto::pbkdf2HmacSha1(PasswordHash, salt, KEY_DERIVATION_ITERATIONS, keyBytes.size());
    std::copy(key.begin(), key.end(), keyBytes.begin());
    Crypto::Bytes iv = Crypto::asciiBytes(IVKey);
    std::copy(iv.begin(), iv.end(), ivKeyBytes.begin());
  }
};

const KeyMaterial& keyMaterial() {
  // A local static is built on the first call, and once even if several threads arrive together.
  // With enciphering off it is never reached, so the derivation is not run.
  static const KeyMaterial material;
  return material;
}

bool needEncryption = true;
}  // namespace

std::string DataEncryption::Encrypt(std::string_view plainText) {
  if (!needEncryption) return std::string(plainText);
  const KeyMaterial& material = keyMaterial();
  Crypto::Bytes cipher =
      Crypto::aes256CbcEncryptZeroPadding(material.keyBytes, material.ivKeyBytes, Crypto::asciiBytes(plainText));
  return Crypto::base64Encode(cipher);
}

std::string DataEncryption::Decrypt(std::string_view encryptedText) {
  if (!needEncryption) return std::string(encryptedText);
  const KeyMaterial& material = keyMaterial();
  Crypto::BytesResult cipher = Crypto::base64Decode(encryptedText);
  if (!cipher.ok()) throw DecryptError(cipher.error);
  Crypto::BytesResult plain = Crypto::aes256CbcDecryptNoPadding(material.keyBytes, material.ivKeyBytes, cipher.bytes);
  if (!plain.ok()) throw DecryptError(plain.error);
  std::string text = Crypto::asciiText(plain.bytes);
  // For "abc" the last other character is at 2, so erasing starts at 3. When there is none, npos +
  // 1 wraps to 0 and the whole text goes.
  text.erase(text.find_last_not_of('\0') + 1);
  return text;
}

bool DataEncryption::isNeedEncryption() { return needEncryption; }

void DataEncryption::setNeedEncryptionForTests(bool enabled) { needEncryption = enabled; }

namespace {
const EngineReset resetEncryption{[] { DataEncryption::setNeedEncryptionForTests(true); }};
}  // namespace

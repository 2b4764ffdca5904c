#pragma once
// Enciphers the names and values kept in the preference store: AES-256-CBC with a key derived
// once per process from the build's pass phrase and salt, a fixed IV, zero padding, Base64.
// Fixed key and IV make the same text always encipher alike, so an enciphered tag can be a key.
#include <stdexcept>
#include <string>
#include <string_view>

// Why a stored text could not be deciphered (not Base64, not whole cipher blocks).
class DecryptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataEncryption {
 public:
  // Characters above 127 are enciphered as '?'. Returns plainText itself when enciphering is off.
  static std::string Encrypt(std::string_view plainText);
  // Trailing NULs (the zero padding) are removed; bytes above 127 read as '?'. Throws
  // DecryptError on text that cannot be cipher text.
  static std::string Decrypt(std::string_view encryptedText);

  // True in every build; only tests switch it off to look at plain tags and values.
  static bool isNeedEncryption();
  static void setNeedEncryptionForTests(bool needEncryption);
};

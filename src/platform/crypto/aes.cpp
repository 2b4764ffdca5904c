/*
 * Encrypts and decrypts whole 16-byte blocks with AES-256-CBC through libcrypto's EVP interface.
 * Both public functions first make sure of a whole number of blocks, one by padding and the other
 * by refusing, and then share runBlocks, which returns as many bytes as it was given. Refused
 * input comes back as an error text, while a failure inside libcrypto is thrown as
 * std::runtime_error.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Crypto {
namespace {
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The cipher implementation is looked up once; a per-call lookup costs more than the cipher.
const EVP_CIPHER* aes256Cbc() {
  struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
  };
  // Initialised on the first call and kept until the program exits, so callers borrow the pointer
  // and must not free it. A failed fetch is kept as well, and later calls throw again without a
  // new lookup.
  static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr));
  if (!cipher) throw std::runtime_error("AES-256-CBC is not available in libcrypto");
  return cipher.get();
}

// Runs the cipher over whole blocks with libcrypto's own padding switched off.
Bytes runBlocks(bool encrypt, const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> blocks) {
  Bytes out(blocks.size());
  if (blocks.empty()) return out;
  Context context(EVP_CIPHER_CTX_new());
  if (!context) throw std::runtime_error("cannot create a cipher context");
  int written = 0;
  int finalWritten = 0;
  // Padding has to be off before the final step: left on, encryption would write one more block,
  // past the end of out.
  bool ok = EVP_CipherInit_ex2(context.get(), aes256Cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1 &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
            EVP_CipherUpdate(context.get(), out.data(), &written, blocks.data(), static_cast<int>(blocks.size())) == 1 &&
            EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
  if (!ok || static_cast<std::size_t>(written + finalWritten) != blocks.size())
    throw std::runtime_error("AES-256-CBC failed in libcrypto");
  return out;
}
}  // namespace

Bytes aes256CbcEncryptZeroPadding(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> plain) {
  // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 stays 16.
  std::size_t padded = (plain.size() + AES_BLOCK_BYTES - 1) / AES_BLOCK_BYTES * AES_BLOCK_BYTES;
  if (padded == plain.size()) return runBlocks(true, key, iv, plain);
  Bytes blocks(plain.begin(), plain.end());
  blocks.resize(padded, 0);
  return runBlocks(true, key, iv, blocks);
}

BytesResult aes256CbcDecryptNoPadding(const AesKey& key, const AesIv& iv, std::span<const std::uint8_t> cipher) {
  if (cipher.size() % AES_BLOCK_BYTES != 0)
    return {{}, "cipher text of " + std::to_string(cipher.size()) + " bytes is not a whole number of 16-byte blocks"};
  return {runBlocks(false, key, iv, cipher), {}};
}
}  // namespace Crypto

/*
 * Checks the sizes of key, vector and input, then runs one AES-128-CBC pass through OpenSSL. Both
 * public functions are thin calls into runCipher, where the direction changes only the extra check
 * on ciphertext, the flag given to OpenSSL and the error texts. Each call makes its own context,
 * so no cipher state carries over to the next, and cipher failures come back as a Failure.
 */
#include "engine/services/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {

namespace {

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The values are those EVP_CipherInit_ex takes as its enc argument: 1 encrypts, 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const char* directionName(Direction direction) {
  return direction == Direction::Encrypt ? "[Aes] Encrypt: " : "[Aes] Decrypt: ";
}

// One EVP pass in either direction. OpenSSL's error queue is cleared on failure so a stale
// entry never surfaces in an unrelated later call (curl shares the queue).
Result<Bytes> runCipher(Direction direction, std::span<const std::uint8_t> key,
                        std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
  const std::string prefix = directionName(direction);
  if (key.size() != kAes128KeySize) {
    return Failure{prefix + "the key must be 16 bytes, got " + std::to_string(key.size())};
  }
  if (iv.size() != kAesBlockSize) {
    return Failure{prefix + "the initialisation vector must be 16 bytes, got " +
                   std::to_string(iv.size())};
  }
  // OpenSSL counts in int, and the 16-byte margin keeps the output size, padding included, within
  // that range too.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) {
    return Failure{prefix + "input of " + std::to_string(input.size()) + " bytes is too long"};
  }
  // Empty input needs its own test, as 0 % 16 is 0; padding adds at least one byte, so real
  // ciphertext has a block or more.
  if (direction == Direction::Decrypt && (input.empty() || input.size() % kAesBlockSize != 0)) {
    return Failure{prefix + "ciphertext of " + std::to_string(input.size()) +
                   " bytes is not a whole, non-zero number of 16-byte blocks"};
  }

  std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
  Bytes output(input.size() + kAesBlockSize);
  int written = 0;
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                        static_cast<int>(direction)) != 1 ||
      EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                       static_cast<int>(input.size())) != 1) {
    ERR_clear_error();
    return Failure{prefix + "OpenSSL failed"};
  }
  // The last block is where a decrypt checks the padding.
  int finalWritten = 0;
  // Final writes behind what Update produced: 32 bytes of ciphertext holding 20 of plaintext give
  // 16 from Update, which holds the last block back, and 4 here.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    ERR_clear_error();
    return Failure{prefix + (direction == Direction::Decrypt
                                 ? "bad padding (wrong key or damaged data)"
                                 : "OpenSSL failed")};
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

Result<Bytes> aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> plaintext) {
  return runCipher(Direction::Encrypt, key, iv, plaintext);
}

Result<Bytes> aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> ciphertext) {
  return runCipher(Direction::Decrypt, key, iv, ciphertext);
}

}  // namespace engine

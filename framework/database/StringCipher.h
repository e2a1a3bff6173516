#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/Bytes.h"
#include "engine/services/Result.h"

namespace engine {
class Settings;
}

namespace VornCore {

// A text encrypted under a pass phrase into self-contained Base64: salt (16 bytes), IV (16
// bytes), then AES-128-CBC/PKCS#7 ciphertext under PBKDF2-HMAC-SHA1(pass phrase, salt, 1000).
// An empty pass phrase is refused: it means none was configured.
class StringCipher {
 public:
  StringCipher() = delete;

  static engine::Result<std::string> Encrypt(std::string_view plainText, std::string_view passPhrase);
  static engine::Result<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);

  // Encrypt with a given salt and IV (16 bytes each), for known-answer checks.
  static engine::Result<std::string> EncryptWith(std::string_view plainText, std::string_view passPhrase,
                                                 std::span<const std::uint8_t> salt,
                                                 std::span<const std::uint8_t> iv);

  // The mail-body pass phrase: setting "cipherPassPhrase" or DIGFALL_CIPHER_PASSPHRASE. It has
  // no default; without one this refuses and says where to set it.
  static engine::Result<std::string> PassPhraseMailBody(const engine::Settings& settings);

 private:
  static constexpr int Keysize = 128;
  static constexpr int DerivationIterations = 1000;
  static constexpr std::size_t kBlockBytes = Keysize / 8;

  static engine::Result<engine::Bytes> Generate256BitsOfRandomEntropy();
  static engine::Result<engine::Bytes> deriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt);
};

}  // namespace VornCore

/*
 * Encrypts text under a pass phrase and turns it back, keeping no state between calls. Encrypt
 * draws a fresh salt and IV and leaves the work to EncryptWith, which derives the key, encrypts
 * and joins the parts. Decrypt cuts the same layout apart in the same order, so the two must
 * change together. A failing step ends the call with a Failure that carries the step's own error
 * text.
 */
#include "framework/database/StringCipher.h"

#include "engine/services/Aes.h"
#include "engine/services/Base64.h"
#include "engine/services/Pbkdf2.h"
#include "engine/services/SecureRandom.h"
#include "engine/services/Settings.h"

namespace VornCore {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
const engine::Failure kNoPassPhrase{"[StringCipher] no pass phrase is set"};

}  // namespace

// Gives kBlockBytes, that is 128 / 8 = 16 bytes, which fits both the salt and the IV.
engine::Result<engine::Bytes> StringCipher::Generate256BitsOfRandomEntropy() {
  return engine::secureRandomBytes(kBlockBytes);
}

// Both directions derive through here, so a changed iteration count or key length makes earlier
// ciphertexts undecryptable.
engine::Result<engine::Bytes> StringCipher::deriveKey(std::string_view passPhrase, std::span<const std::uint8_t> salt) {
  return engine::pbkdf2HmacSha1(engine::asBytes(passPhrase), salt, DerivationIterations, kBlockBytes);
}

engine::Result<std::string> StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  auto salt = Generate256BitsOfRandomEntropy();
  auto iv = Generate256BitsOfRandomEntropy();
  // With a good salt the error must be the IV's; if both draws fail, the salt's is reported.
  if (!salt || !iv) return engine::Failure{"[StringCipher::Encrypt] no random bytes: " + (salt ? iv : salt).error()};
  return EncryptWith(plainText, passPhrase, salt.value(), iv.value());
}

engine::Result<std::string> StringCipher::EncryptWith(std::string_view plainText, std::string_view passPhrase,
                                                      std::span<const std::uint8_t> salt,
                                                      std::span<const std::uint8_t> iv) {
  if (passPhrase.empty()) return kNoPassPhrase;
  if (salt.size() != kBlockBytes || iv.size() != kBlockBytes) {
    return engine::Failure{"[StringCipher::Encrypt] the salt and the IV must be 16 bytes each"};
  }
  auto key = deriveKey(passPhrase, salt);
  if (!key) return engine::Failure{"[StringCipher::Encrypt] " + key.error()};
  auto cipher = engine::aes128CbcEncrypt(key.value(), iv, engine::asBytes(plainText));
  if (!cipher) return engine::Failure{"[StringCipher::Encrypt] " + cipher.error()};
  // The salt and IV go in front unencrypted because Decrypt needs the salt before it can derive
  // the key. Five bytes of text pad to 16, which makes 48 bytes in all and 64 Base64 characters.
  engine::Bytes whole(salt.begin(), salt.end());
  whole.insert(whole.end(), iv.begin(), iv.end());
  whole.insert(whole.end(), cipher.value().begin(), cipher.value().end());
  return engine::base64Encode(whole);
}

engine::Result<std::string> StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  if (passPhrase.empty()) return kNoPassPhrase;
  auto whole = engine::base64Decode(cipherText);
  if (!whole) return engine::Failure{"[StringCipher::Decrypt] not Base64: " + whole.error()};
  const engine::Bytes& bytes = whole.value();
  // The spans below need at least 32 bytes to cut from. Exactly 32 passes and leaves an empty
  // ciphertext for aes128CbcDecrypt to judge.
  if (bytes.size() < 2 * kBlockBytes) return engine::Failure{"[StringCipher::Decrypt] shorter than salt and IV"};
  std::span<const std::uint8_t> all(bytes);
  auto key = deriveKey(passPhrase, all.first(kBlockBytes));
  if (!key) return engine::Failure{"[StringCipher::Decrypt] " + key.error()};
  auto plain = engine::aes128CbcDecrypt(key.value(), all.subspan(kBlockBytes, kBlockBytes), all.subspan(2 * kBlockBytes));
  if (!plain) return engine::Failure{"[StringCipher::Decrypt] " + plain.error()};
  std::string text = engine::asText(plain.value());
  // Encrypt adds no mark, so a plain text that began with one comes back three bytes shorter.
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

engine::Result<std::string> StringCipher::PassPhraseMailBody(const engine::Settings& settings) {
  const engine::SettingKey& setting = engine::Settings::kCipherPassPhrase;
  auto value = settings.get(setting);
  // An empty value counts as unset, since Encrypt and Decrypt would refuse it anyway.
  if (!value || value->empty()) {
    return engine::Failure{"[StringCipher] no pass phrase is set: give \"" + std::string(setting.key) +
                           "\" in settings.json or " + std::string(setting.envVar)};
  }
  return *value;
}

}  // namespace VornCore

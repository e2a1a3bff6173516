/*
 * Checks StringCipher against a known ciphertext from other tools and through round trips of its
 * own Encrypt and Decrypt. The cases rest on one layout: Base64 over a 16-byte salt, a 16-byte IV
 * and whole 16-byte cipher blocks. Refused input comes back as a false result, not as an
 * exception. The last case covers the pass phrase used for mail, which is looked up in the
 * settings.
 */
#include "framework/database/StringCipher.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/services/Base64.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Settings.h"
#include "tests/support/TempFolder.h"

namespace {

using VornCore::StringCipher;

// Made with Python's hashlib.pbkdf2_hmac("sha1", b"correct horse", salt, 1000, 16) and
// `openssl enc -aes-128-cbc -K <key> -iv 101112...1f`, salt 00..0f and IV 10..1f in front.
constexpr std::string_view kKnownAnswer = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh97b4I2g+HWZUkeyBA1xDFw";

TEST(StringCipherTest, KnownAnswerWithGivenSaltAndIv) {
  std::array<std::uint8_t, 16> salt{}, iv{};
  std::iota(salt.begin(), salt.end(), std::uint8_t(0));
  std::iota(iv.begin(), iv.end(), std::uint8_t(16));
  auto encrypted = StringCipher::EncryptWith("Hello, Digfall!", "correct horse", salt, iv);
  ASSERT_TRUE(encrypted) << encrypted.error();
  EXPECT_EQ(encrypted.value(), kKnownAnswer);
  // Decrypt is given neither salt nor IV, so it has to take both from the first 32 decoded bytes.
  EXPECT_EQ(StringCipher::Decrypt(kKnownAnswer, "correct horse").value(), "Hello, Digfall!");
}

TEST(StringCipherTest, EachEncryptionDiffersAndBothDecrypt) {
  auto first = StringCipher::Encrypt("same text", "phrase");
  auto second = StringCipher::Encrypt("same text", "phrase");
  ASSERT_TRUE(first && second);
  // Equal text and pass phrase may only give different output if the salt or the IV is new for
  // each call.
  EXPECT_NE(first.value(), second.value());
  EXPECT_EQ(StringCipher::Decrypt(first.value(), "phrase").value(), "same text");
  EXPECT_EQ(StringCipher::Decrypt(second.value(), "phrase").value(), "same text");
}

TEST(StringCipherTest, EmptyTextIsThreeBlocks) {
  auto encrypted = StringCipher::Encrypt("", "phrase");
  ASSERT_TRUE(encrypted);
  // Empty text still fills one block with padding: 16 + 16 + 16 = 48 bytes, and Base64 makes 48 /
  // 3 * 4 = 64 characters of them.
  EXPECT_EQ(encrypted.value().size(), 64u);
  EXPECT_EQ(StringCipher::Decrypt(encrypted.value(), "phrase").value(), "");
}

TEST(StringCipherTest, RefusesBadInput) {
  std::string valid = StringCipher::Encrypt("secret", "phrase").value();
  // Salt and IV need 32 bytes: 31 cannot hold them, 32 leave no ciphertext, and 40 leave 8 bytes,
  // half a block.
  std::string shortInput = engine::base64Encode(std::array<std::uint8_t, 31>{});
  std::string noCipherBlock = engine::base64Encode(std::array<std::uint8_t, 32>{});
  std::string partialBlock = engine::base64Encode(std::array<std::uint8_t, 40>{});
  struct Row {
    const char* name;
    std::string text;
    const char* passPhrase;
  };
  const Row rows[] = {
      {"not Base64", "%%%%", "phrase"},          {"below 32 bytes", shortInput, "phrase"},
      {"no ciphertext", noCipherBlock, "phrase"}, {"not whole blocks", partialBlock, "phrase"},
      {"wrong pass phrase", valid, "other"},     {"no pass phrase", valid, ""},
  };
  for (const Row& row : rows) EXPECT_FALSE(StringCipher::Decrypt(row.text, row.passPhrase)) << row.name;
  EXPECT_FALSE(StringCipher::Encrypt("text", ""));
}

TEST(StringCipherTest, MailPassPhraseComesFromSettingsOnly) {
  test::TempFolder temp;
  engine::DataFolder folder(temp.path());
  engine::Settings settings(folder);
  ::unsetenv("DIGFALL_CIPHER_PASSPHRASE");
  auto missing = StringCipher::PassPhraseMailBody(settings);
  ASSERT_FALSE(missing);
  // The error has to name the settings key, so that whoever reads it knows what to fill in.
  EXPECT_NE(missing.error().find("cipherPassPhrase"), std::string::npos);
  settings.set("cipherPassPhrase", "sixteen-chars-ok");
  EXPECT_EQ(StringCipher::PassPhraseMailBody(settings).value(), "sixteen-chars-ok");
}

}  // namespace

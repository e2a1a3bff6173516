/*
 * Checks AES-128 in CBC mode with PKCS#7 padding against NIST vectors, against a file made by the
 * openssl tool, and against itself. The fixed vectors pin the exact bytes in both directions,
 * while the round trip covers lengths around the block edges. The last tests pass wrong keys,
 * damaged data and bad sizes, and expect a failed result with a message instead of an exception.
 */
#include "engine/services/Aes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/AtomicFile.h"
#include "engine/services/Base64.h"
#include "support/Hex.h"

using engine::Bytes;

namespace {

// NIST SP 800-38A, F.2.1 / F.2.2 (CBC-AES128).
const Bytes kNistKey = test::fromHex("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kNistIv = test::fromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = test::fromHex(
    "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = test::fromHex(
    "7649abac8119b246cee98e9b12e9197d 5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516 3ff1caa1681fac09120eca307586e1a7");
// The block of sixteen 0x10 bytes that PKCS#7 appends to the 64-byte plaintext, as
// `openssl enc -aes-128-cbc` encrypts it after the NIST blocks.
const Bytes kNistPaddingBlock = test::fromHex("8cb82807230e1321d3fae00d18cc2012");

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Bytes kKey = test::fromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kZeroIv(16, 0);

}  // namespace

TEST(Aes, EncryptMatchesNistVectorFollowedByPaddingBlock) {
  const auto cipher = engine::aes128CbcEncrypt(kNistKey, kNistIv, kNistPlain);
  ASSERT_TRUE(cipher.ok()) << cipher.error();
  // The 64 plaintext bytes already fill four blocks, so padding adds a whole fifth one and 80
  // bytes come out.
  EXPECT_EQ(cipher.value(), concat(kNistCipher, kNistPaddingBlock));
}

TEST(Aes, DecryptMatchesNistVector) {
  const auto plain =
      engine::aes128CbcDecrypt(kNistKey, kNistIv, concat(kNistCipher, kNistPaddingBlock));
  ASSERT_TRUE(plain.ok()) << plain.error();
  EXPECT_EQ(plain.value(), kNistPlain);
}

TEST(Aes, RoundTripPadsToWholeBlocksAtEveryLength) {
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    Bytes plain(length);
    // The pattern makes neighbouring bytes differ and wraps past 255: index 36 gives 255, index 37
    // gives 262, stored as 6.
    for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const auto cipher = engine::aes128CbcEncrypt(kKey, kZeroIv, plain);
    ASSERT_TRUE(cipher.ok()) << cipher.error();
    // Padding adds 1 to 16 bytes, never 0, so even a full block grows by another one: 15 gives 16,
    // 16 gives 32, 100 gives 112.
    EXPECT_EQ(cipher.value().size(), (length / 16 + 1) * 16) << "length " << length;
    const auto back = engine::aes128CbcDecrypt(kKey, kZeroIv, cipher.value());
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), plain) << "length " << length;
  }
}

// Made with:
//   openssl enc -aes-128-cbc -K 30313233343536373839616263646566
//     -iv 00000000000000000000000000000000 -base64 -A
//     -in openssl-aes128cbc.plain.txt -out openssl-aes128cbc.b64
// The key is the text "0123456789abcdef", the shape of the save key.
TEST(Aes, DecryptsWhatTheOpensslCommandLineEncrypted) {
  const std::filesystem::path data = std::filesystem::path(DIGFALL_TEST_DATA_DIR) / "services";
  const auto base64 = engine::readFile(data / "openssl-aes128cbc.b64");
  const auto expected = engine::readFile(data / "openssl-aes128cbc.plain.txt");
  ASSERT_TRUE(base64 && expected);

  const auto cipher = engine::base64Decode(*base64);
  ASSERT_TRUE(cipher.ok()) << cipher.error();
  const auto plain =
      engine::aes128CbcDecrypt(engine::asBytes("0123456789abcdef"), kZeroIv, cipher.value());
  ASSERT_TRUE(plain.ok()) << plain.error();
  EXPECT_EQ(engine::asText(plain.value()), *expected);

  // And the other way: encrypting the plaintext gives the tool's file byte for byte.
  const auto again = engine::aes128CbcEncrypt(engine::asBytes("0123456789abcdef"), kZeroIv,
                                              engine::asBytes(*expected));
  ASSERT_TRUE(again.ok()) << again.error();
  // The texts are compared whole, so the .b64 file must not end in a newline; the -A option writes
  // none.
  EXPECT_EQ(engine::base64Encode(again.value()), *base64);
}

TEST(Aes, WrongKeyOrDamagedDataGivesPaddingErrorWithoutKeyMaterial) {
  const std::string_view text = "{\"VornCore.InventorySO\":{\"money\":1250}}";
  const auto cipher = engine::aes128CbcEncrypt(kKey, kZeroIv, engine::asBytes(text));
  ASSERT_TRUE(cipher.ok()) << cipher.error();

  // A wrong key garbles the last block, and garbled bytes still end in valid padding about once in
  // 256 tries. The inputs are fixed, so the outcome is too, but a change to the text or a key may
  // call for another wrong key.
  const Bytes wrongKey = test::fromHex("0f0e0d0c0b0a09080706050403020100");
  // 39 bytes pad with nine 0x09 to three blocks; flipping the last byte of the second block
  // turns the last padding byte into 0x08, which no longer matches the bytes before it.
  Bytes damaged = cipher.value();
  ASSERT_EQ(damaged.size(), 48u);
  // CBC XORs a decrypted block with the ciphertext block before it, so byte 31 here reaches byte
  // 47 of the padded plaintext: 0x09 ^ 0x01 is 0x08.
  damaged.at(31) ^= 0x01;

  for (const auto& [key, input] : {std::pair{wrongKey, cipher.value()}, std::pair{kKey, damaged}}) {
    const auto plain = engine::aes128CbcDecrypt(key, kZeroIv, input);
    ASSERT_FALSE(plain.ok());
    EXPECT_NE(plain.error().find("bad padding"), std::string::npos) << plain.error();
    // The first three bytes of the two keys in hex; both are looked for in both messages.
    EXPECT_EQ(plain.error().find("0f0e0d"), std::string::npos);
    EXPECT_EQ(plain.error().find("000102"), std::string::npos);
  }
}

TEST(Aes, RefusesBadSizesWithoutThrowing) {
  const Bytes blocks(32, 0xAB);
  struct Case {
    const char* what;
    Bytes key;
    Bytes iv;
    Bytes cipher;
  };
  // A row has one bad size and is otherwise valid, so a refusal can come only from that field. 24
  // and 32 bytes are the key sizes of AES-192 and AES-256, which these functions must not take.
  const Case cases[] = {
      {"empty ciphertext", kKey, kZeroIv, {}},
      {"short of one block", kKey, kZeroIv, Bytes(15, 1)},
      {"one byte past a block", kKey, kZeroIv, Bytes(17, 1)},
      {"one byte short of two blocks", kKey, kZeroIv, Bytes(31, 1)},
      {"15-byte key", Bytes(15, 1), kZeroIv, blocks},
      {"24-byte key", Bytes(24, 1), kZeroIv, blocks},
      {"32-byte key", Bytes(32, 1), kZeroIv, blocks},
      {"empty key", {}, kZeroIv, blocks},
      {"8-byte iv", kKey, Bytes(8, 0), blocks},
  };
  for (const Case& c : cases) {
    const auto plain = engine::aes128CbcDecrypt(c.key, c.iv, c.cipher);
    EXPECT_FALSE(plain.ok()) << c.what;
    EXPECT_FALSE(plain.error().empty()) << c.what;
  }
  EXPECT_FALSE(engine::aes128CbcEncrypt(Bytes(24, 1), kZeroIv, blocks).ok());
  EXPECT_FALSE(engine::aes128CbcEncrypt(kKey, Bytes(15, 0), blocks).ok());
}

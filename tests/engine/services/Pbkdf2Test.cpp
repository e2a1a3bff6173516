/*
 * Checks the PBKDF2-HMAC-SHA1 key derivation against published vectors and at the limits of its
 * arguments. The derivation hands back a result object, so a test asks ok() before it reads
 * value(). Bad arguments have to show up as a failed result, not as an empty or weak key.
 */
#include "engine/services/Pbkdf2.h"

#include <gtest/gtest.h>

#include "support/Hex.h"

using namespace std::string_view_literals;

// RFC 6070 test vectors (the 16777216-iteration one is left out: it takes seconds).
TEST(Pbkdf2, MatchesRfc6070Vectors) {
  struct Case {
    std::string_view password;
    std::string_view salt;
    int iterations;
    std::string_view key;
  };
  // The last row needs the sv suffix: built from a plain char pointer, the view would end at the
  // first \0 and hold just "pass" and "sa".
  const Case cases[] = {
      {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
      {"pass\0word"sv, "sa\0lt"sv, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
  };
  for (const Case& c : cases) {
    // The expected key also sets the length asked for. The 25-byte vector is longer than one
    // 20-byte SHA-1 output, so it covers the joining of two blocks.
    const engine::Bytes expected = test::fromHex(c.key);
    const auto key = engine::pbkdf2HmacSha1(engine::asBytes(c.password), engine::asBytes(c.salt),
                                            c.iterations, expected.size());
    ASSERT_TRUE(key.ok()) << key.error();
    EXPECT_EQ(key.value(), expected) << c.password << " / " << c.iterations;
  }
}

TEST(Pbkdf2, ShorterOutputIsPrefixAndEmptyPasswordWorks) {
  const auto full =
      engine::pbkdf2HmacSha1(engine::asBytes("password"), engine::asBytes("salt"), 2, 20);
  const auto first16 =
      engine::pbkdf2HmacSha1(engine::asBytes("password"), engine::asBytes("salt"), 2, 16);
  ASSERT_TRUE(full.ok() && first16.ok());
  // Both lengths fit in the first 20-byte block, so asking for 16 bytes must only cut the output
  // and not change it.
  EXPECT_EQ(first16.value(), engine::Bytes(full.value().begin(), full.value().begin() + 16));

  const auto empty = engine::pbkdf2HmacSha1({}, {}, 1000, 16);
  ASSERT_TRUE(empty.ok()) << empty.error();
  EXPECT_EQ(empty.value().size(), 16u);
}

TEST(Pbkdf2, RefusesZeroIterationsAndZeroLength) {
  EXPECT_FALSE(engine::pbkdf2HmacSha1(engine::asBytes("p"), engine::asBytes("s"), 0, 16).ok());
  EXPECT_FALSE(engine::pbkdf2HmacSha1(engine::asBytes("p"), engine::asBytes("s"), -5, 16).ok());
  EXPECT_FALSE(engine::pbkdf2HmacSha1(engine::asBytes("p"), engine::asBytes("s"), 1000, 0).ok());
}

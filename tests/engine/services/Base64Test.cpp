#include "engine/services/Base64.h"

#include <gtest/gtest.h>

#include <numeric>

// RFC 4648, section 10.
TEST(Base64, EncodesAndDecodesRfc4648Vectors) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(engine::base64Encode(engine::asBytes(plain)), encoded);
    const auto decoded = engine::base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << encoded << ": " << decoded.error();
    EXPECT_EQ(engine::asText(decoded.value()), plain);
  }
}

TEST(Base64, EveryByteValueRoundTripsOnOneLine) {
  engine::Bytes bytes(256 * 3 + 1);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  const std::string text = engine::base64Encode(bytes);
  EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
  EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
  const auto back = engine::base64Decode(text);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), bytes);
}

TEST(Base64, RefusesAnythingButCanonicalText) {
  const std::string_view cases[] = {
      "Zg",          // missing padding
      "Zg=",         // length not a multiple of 4
      "Zm9vY",       // ditto
      "Z===",        // three padding characters
      "====",        // padding only
      "Zg==Zg==",    // padding inside
      "Zm=v",        // ditto
      "Zm9v\n",      // trailing newline
      "Zm9v\r\nZm9v",  // line break
      " Zm9",        // leading space
      "Zm 9",        // inner space
      "Zm9v!A==",    // character outside the alphabet
      "Zm-v",        // URL-safe alphabet
      "Zm_v",        // ditto
      "Zh==",        // non-zero bits after the last byte
      "Zm9=",        // ditto
      std::string_view("Zm\0v", 4),  // NUL
      "Zm\xC3\xA9",  // non-ASCII
  };
  for (std::string_view text : cases) {
    const auto decoded = engine::base64Decode(text);
    EXPECT_FALSE(decoded.ok()) << "accepted: " << testing::PrintToString(std::string(text));
    EXPECT_FALSE(decoded.error().empty());
  }
}

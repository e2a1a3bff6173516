#include "engine/services/NrbfReader.h"

#include <gtest/gtest.h>

#include "support/Hex.h"

using engine::Bytes;

namespace {

// A one-string stream laid out by hand from the record layouts of [MS-NRBF], holding the text
// {"money":5} (11 bytes) as BinaryFormatter writes it.
const Bytes kMoneyStream = test::fromHex(
    "00 01000000 ffffffff 01000000 00000000"  // SerializationHeaderRecord: root 1, no headers, 1.0
    "06 01000000 0b"                          // BinaryObjectString: id 1, length 11
    "7b226d6f6e6579223a357d"                  // {"money":5}
    "0b");                                    // MessageEnd

// The SerializationHeaderRecord above followed by the given records.
Bytes afterHeader(std::string_view recordsHex) {
  return test::fromHex("00 01000000 ffffffff 01000000 00000000 " + std::string(recordsHex));
}

// The start of a BinaryObjectString with id 1, to which a case adds its length prefix and bytes.
Bytes withTail(std::string_view tailHex) {
  return afterHeader("06 01000000 " + std::string(tailHex));
}

}  // namespace

TEST(NrbfReader, ReadsHandBuiltOneStringStream) {
  const auto text = engine::readNrbfString(kMoneyStream);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(text.value(), "{\"money\":5}");
}

TEST(NrbfReader, WriterProducesTheHandBuiltStream) {
  EXPECT_EQ(engine::writeNrbfString("{\"money\":5}"), kMoneyStream);
}

TEST(NrbfReader, WriterOutputReadsBackAcrossLengthPrefixSizes) {
  // 0, 127 and 128 bytes straddle the one- and two-byte length prefixes; 16384 needs three.
  for (std::size_t length : {0u, 1u, 127u, 128u, 300u, 16384u}) {
    std::string text(length, 'a');
    if (length >= 3) text.replace(0, 3, "\xE2\x9C\x93");  // a three-byte character
    const Bytes stream = engine::writeNrbfString(text);
    const auto back = engine::readNrbfString(stream);
    ASSERT_TRUE(back.ok()) << length << ": " << back.error();
    EXPECT_EQ(back.value(), text) << length;
  }
  EXPECT_EQ(engine::writeNrbfString(std::string(128, 'x'))[22], 0x80);
  EXPECT_EQ(engine::writeNrbfString(std::string(128, 'x'))[23], 0x01);
}

TEST(NrbfReader, AcceptsLongestLengthPrefixAndOtherRootIds) {
  // Length 2 spelled in five bytes is legal (the fifth byte holds 3 bits at most).
  EXPECT_EQ(engine::readNrbfString(withTail("82 80 80 80 00 6869 0b")).value(), "hi");
  // Root and object id 7: only the match matters.
  const auto other = engine::readNrbfString(
      test::fromHex("00 07000000 ffffffff 01000000 00000000 06 07000000 02 6869 0b"));
  ASSERT_TRUE(other.ok()) << other.error();
  EXPECT_EQ(other.value(), "hi");
}

TEST(NrbfReader, RefusesMalformedStreams) {
  struct Case {
    const char* what;
    Bytes stream;
    std::string_view errorPart;
  };
  const Case cases[] = {
      {"empty", {}, "ends at byte 0"},
      {"cut inside the header", test::fromHex("00 01000000 ffff"), "SerializationHeaderRecord"},
      {"starts with a string record", test::fromHex("06 01000000 02 6869 0b"), "record type 0x06"},
      {"version 2.0",
       test::fromHex("00 01000000 ffffffff 02000000 00000000 06 01000000 02 6869 0b"),
       "version 2.0"},
      {"version 1.1",
       test::fromHex("00 01000000 ffffffff 01000000 01000000 06 01000000 02 6869 0b"),
       "version 1.1"},
      {"root id 0", test::fromHex("00 00000000 ffffffff 01000000 00000000 06 00000000 02 6869 0b"),
       "no root"},
      {"header only", afterHeader(""), "root record"},
      {"BinaryLibrary instead of the string", afterHeader("0c 02000000 01 41 0b"),
       "record type 0x0C"},
      {"ClassWithMembersAndTypes instead of the string",
       afterHeader("05 01000000 01 41 00000000 0b"), "record type 0x05"},
      {"object id is not the root id", afterHeader("06 02000000 02 6869 0b"), "not the RootId"},
      {"cut inside the object id", afterHeader("06 0100"), "ObjectId"},
      {"no length", withTail(""), "length"},
      {"length continues past the end", withTail("80"), "length"},
      {"length prefix of six bytes", withTail("80 80 80 80 80 00"), "longer than 5 bytes"},
      {"fifth length byte too large", withTail("ff ff ff ff 0f"), "2^31 - 1"},
      {"length past the end", withTail("05 6869 0b"), "runs past the end"},
      {"huge length past the end", withTail("ff ff ff ff 07 6869 0b"), "runs past the end"},
      {"invalid continuation byte", withTail("02 c328 0b"), "UTF-8"},
      {"overlong slash", withTail("02 c0af 0b"), "UTF-8"},
      {"overlong three-byte form", withTail("03 e080af 0b"), "UTF-8"},
      {"surrogate half", withTail("03 eda080 0b"), "UTF-8"},
      {"past U+10FFFF", withTail("04 f4908080 0b"), "UTF-8"},
      {"lone continuation byte", withTail("01 80 0b"), "UTF-8"},
      {"character cut by the length", withTail("02 e282 ac0b"), "UTF-8"},
      {"no MessageEnd", withTail("02 6869"), "MessageEnd"},
      {"second string instead of MessageEnd", withTail("02 6869 06 02000000 00 0b"),
       "record type 0x06"},
      {"trailing byte after MessageEnd", withTail("02 6869 0b 00"), "1 bytes follow"},
  };
  for (const Case& c : cases) {
    const auto text = engine::readNrbfString(c.stream);
    ASSERT_FALSE(text.ok()) << c.what;
    EXPECT_NE(text.error().find(c.errorPart), std::string::npos) << c.what << ": " << text.error();
  }
}

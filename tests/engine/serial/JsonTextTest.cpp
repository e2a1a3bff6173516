/*
 * Hands texts to parseJson and checks either success with an empty error or a message giving line
 * and column. Nesting is limited to kMaxJsonDepth levels, and brackets within strings do not count
 * towards it. Messages must not repeat any of the text, since it may hold secrets.
 */
#include "engine/serial/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For example, nested(2) gives [[1]], which is valid JSON of depth 2.
std::string nested(int depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonText, FailuresSayWhereAndNeverQuoteTheText) {
  struct Case {
    std::string text;
    const char* message;  // empty: parses
  };
  // In the third case the brace on the first line is level 1, so bracket 256 on the second line
  // opens level 257; after two spaces it stands at column 258.
  const Case cases[] = {
      {nested(engine::kMaxJsonDepth), ""},
      {nested(engine::kMaxJsonDepth + 1), "JSON nested deeper than 256 levels at line 1, column 257"},
      {"{\"a\":\n  " + nested(300), "JSON nested deeper than 256 levels at line 2, column 258"},
      // Brackets inside strings, escaped quotes included, are text.
      {"[\"" + std::string(300, '[') + "\\\"" + std::string(300, '{') + "\"]", ""},
      {"{\"secret\": \"hunter2\",\n \"b\": [1, 2", "not valid JSON: the text ends early at line 2, column 12"},
      {"{\"secret\": hunter2}", "not valid JSON at line 1, column 12"},
      {"", "not valid JSON: the text ends early at line 1, column 1"},
      {"[1e400]", "JSON number out of range at line 1, column 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    auto parsed = engine::parseJson(c.text);
    EXPECT_EQ(parsed.ok(), *c.message == '\0');
    EXPECT_EQ(parsed.error(), c.message);
    EXPECT_EQ(parsed.error().find("hunter2"), std::string::npos);
  }
}

TEST(JsonText, AHugelyNestedTextIsRefusedWithoutRecursing) {
  // A parser that called itself for each level could run out of stack on this many.
  auto parsed = engine::parseJson(nested(500000));
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().find("nested deeper"), std::string::npos);
}

}  // namespace

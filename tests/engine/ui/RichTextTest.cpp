/*
 * Feeds markup strings to parseRichText and compares the returned runs, which carry text, colour
 * and a bold flag, with a table. Well-formed bold and colour tags vanish from the text and change
 * the style of what follows; other angle brackets stay as characters.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

TEST(RichTextTest, ParsesColourAndBoldTagsAndKeepsAnythingElseLiteral) {
  const Color red{1.f, 0.f, 0.f, 1.f};
  const Color half{0.f, 1.f, 0.f, 128.f / 255.f};
  struct Case {
    const char* input;
    std::vector<TextRun> runs;
  };
  // Styles nest: closing the inner colour brings back the outer red for "c". A tag left open
  // styles the text to its end, while a closing tag with no opener, or a colour with bad hex
  // digits, remains literal.
  const Case cases[] = {
      {"plain", {{"plain", {}, false}}},
      {"a <b>bold</b> b", {{"a ", {}, false}, {"bold", {}, true}, {" b", {}, false}}},
      {"<color=#FF0000>red</color>", {{"red", red, false}}},
      {"<color=\"#ff0000\">red</color>", {{"red", red, false}}},
      {"<color=#00FF0080>x</color>", {{"x", half, false}}},
      {"<b><color=#FF0000>both</color> bold</b>", {{"both", red, true}, {" bold", {}, true}}},
      {"<color=#FF0000>a<color=#00FF0080>b</color>c</color>", {{"a", red, false}, {"b", half, false}, {"c", red, false}}},
      {"<i>x</i>", {{"<i>x</i>", {}, false}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", {}, false}}},
      {"</b>x", {{"</b>x", {}, false}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", {}, false}}},
      {"open <b>to the end", {{"open ", {}, false}, {"to the end", {}, true}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::parseRichText(c.input), c.runs) << c.input;
}

}  // namespace

/*
 * Checks that a script of pointer actions is parsed strictly and played back by frame. A line
 * holds a frame number, an action and a position given as fractions of the screen. parse yields
 * either a script or an error text, and eventsFor then turns one frame's actions into events in
 * pixels.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

using engine::InputEvent;
using engine::InputScript;

TEST(InputScript, ReadsActionsSkippingCommentsAndBlankLines) {
  std::string error;
  // Also covers leading spaces, a Windows line ending and two actions on one frame: frame numbers
  // may repeat but not go back.
  auto script = InputScript::parse("# progress level=3\n\n10 down 0.5 0.25\n  12 move 0.5 0.5\r\n12 up 0.5 0.5\n", "a.txt", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->actions().size(), 3u);
  EXPECT_EQ(script->actions()[0].frame, 10);
  EXPECT_EQ(script->actions()[0].type, InputEvent::Type::MouseDown);
  EXPECT_EQ(script->actions()[2].type, InputEvent::Type::MouseUp);
}

TEST(InputScript, MalformedLinesNameTheFileAndLine) {
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"1 down 0.5", "a.txt:1:"},
      {"x down 0.5 0.5", "a.txt:1:"},
      {"-1 down 0.5 0.5", "a.txt:1:"},
      {"1 press 0.5 0.5", "a.txt:1:"},
      {"1 down 1.5 0.5", "a.txt:1:"},
      {"1 down 0.5 nan", "a.txt:1:"},
      {"# fine\n5 down 0.1 0.1\n4 up 0.1 0.1", "a.txt:3:"},
      {"1 down 0.5 0.5 extra", "a.txt:1:"},
  };
  for (const auto& [text, where] : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(text, "a.txt", error)) << text;
    // Searching backwards from position 0 can match at the very start alone, so this means "begins
    // with".
    EXPECT_EQ(error.rfind(where, 0), 0u) << text << " -> " << error;
  }
}

TEST(InputScript, HandsOutEachFrameOnceInWindowPixels) {
  std::string error;
  auto script = InputScript::parse("2 down 0.5 0.25\n2 move 0.75 0.25\n4 up 1 1\n", "s", error);
  ASSERT_TRUE(script) << error;
  engine::Vector2 screen{200.f, 400.f};
  EXPECT_TRUE(script->eventsFor(0, screen).empty());
  EXPECT_TRUE(script->eventsFor(1, screen).empty());
  auto two = script->eventsFor(2, screen);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].type, InputEvent::Type::MouseDown);
  EXPECT_FLOAT_EQ(two[0].position.x, 100.f);
  // 0.5 of the width 200 and 0.25 of the height 400 both come to 100.
  EXPECT_FLOAT_EQ(two[0].position.y, 100.f);
  EXPECT_EQ(two[1].type, InputEvent::Type::MouseMove);
  EXPECT_FLOAT_EQ(two[1].position.x, 150.f);
  // Asking for a frame again yields nothing, yet the script is unfinished while the action on
  // frame 4 waits.
  EXPECT_TRUE(script->eventsFor(2, screen).empty());
  EXPECT_FALSE(script->finished());
  auto four = script->eventsFor(4, screen);
  ASSERT_EQ(four.size(), 1u);
  EXPECT_EQ(four[0].type, InputEvent::Type::MouseUp);
  EXPECT_FLOAT_EQ(four[0].position.y, 400.f);
  EXPECT_TRUE(script->finished());
}

TEST(InputScript, MissingFileIsAnError) {
  std::string error;
  EXPECT_FALSE(InputScript::load("/nonexistent/play.txt", error));
  EXPECT_NE(error.find("/nonexistent/play.txt"), std::string::npos);
}

// A malformed token is quoted only in part: a line of one huge word must not become a huge log line.
TEST(InputScript, ALongBadTokenIsCutInTheError) {
  const std::string huge(1'000'000, '7');
  // The huge word stands in turn as the frame, the action and a coordinate, so each of these error
  // paths has to shorten it.
  for (const std::string& text : {huge + " down 0.5 0.5", "1 " + huge + " 0.5 0.5", "1 down 0." + huge + "x 0.5"}) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(text, "a.txt", error));
    EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
    EXPECT_EQ(error.rfind("a.txt:1:", 0), 0u);
  }
}

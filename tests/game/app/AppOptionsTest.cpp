/*
 * Pins down how command line words become options. One list naming many options at once must give
 * the typed values, while each list in the bad table must give no options and leave a message in
 * the error string. The words are passed without a program name.
 */
#include "game/app/AppOptions.h"

#include <gtest/gtest.h>

using digfall::parseOptions;

TEST(AppOptions, ParsesEveryOption) {
  std::string error;
  // The seed is the largest value 32 unsigned bits hold, the upper end of what is accepted; the
  // table of bad input has 4294967296, one more. The size word is split at the x into width and
  // height.
  auto options = parseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--scene", "Game Scene",
                               "--log-level", "warning", "--screenshot", "shot.png", "--content-dir", "c", "--console",
                               "--input", "play.txt", "--size", "540x960", "--seed", "4294967295"},
                              error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->dataDir, "/tmp/d");
  EXPECT_EQ(options->scene, "Game Scene");
  EXPECT_EQ(options->logLevel, engine::LogLevel::Warning);
  EXPECT_EQ(options->screenshot, "shot.png");
  EXPECT_EQ(options->contentDir, "c");
  EXPECT_TRUE(options->console);
  EXPECT_EQ(options->inputScript, "play.txt");
  EXPECT_EQ(options->width, 540);
  EXPECT_EQ(options->height, 960);
  EXPECT_EQ(options->seed, 4294967295u);
  EXPECT_FALSE(parseOptions({}, error)->seed) << "no seed unless asked for";
}

TEST(AppOptions, RefusesBadInput) {
  // Numbers must use up their whole word, so "12x" and "7s" fail instead of being read as 12 and
  // 7. A size needs exactly two positive numbers.
  const std::vector<std::vector<std::string_view>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "12x"}, {"--log-level", "loud"}, {"--fly"}, {"--scene"}, {"--input"},
      {"--size", "540"}, {"--size", "0x960"}, {"--size", "540x"}, {"--size", "540x960x2"}, {"--size", "-5x9"},
      {"--seed"}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7s"},
      // An empty name would fall back to the default: the user's own profile and its save.
      {"--data-dir", ""}, {"--content-dir", ""}, {"--scene", ""}, {"--screenshot", ""}, {"--input", ""},
  };
  for (const auto& args : bad) {
    // Made anew for each case, so a message left by an earlier one cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(parseOptions(args, error)) << args.front();
    EXPECT_FALSE(error.empty());
  }
}

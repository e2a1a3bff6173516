/*
 * Runs ClipEncoder against real files in a temporary folder. One test encodes solid pictures and
 * decodes the result, checking size, rate, frame times and colours; the other asks for clips that
 * open has to turn down.
 */
#include "tools/clips/ClipEncoder.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/video/VideoDecoder.h"
#include "support/TempFolder.h"

namespace {

struct Rgb {
  int r, g, b;
};

// A solid picture of the source size.
std::vector<std::uint8_t> solid(int width, int height, Rgb c) {
  std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = std::uint8_t(c.r);
    rgba[i + 1] = std::uint8_t(c.g);
    rgba[i + 2] = std::uint8_t(c.b);
    rgba[i + 3] = 255;
  }
  return rgba;
}

// The clip's encoder against the engine's decoder: what the recorder writes is what the
// tutorial popup will read, at the clip's size and rate, colours within lossy-coding error.
TEST(ClipEncoder, AClipReadsBackAtItsSizeRateAndColours) {
  test::TempFolder folder;
  const auto file = folder.path() / "tiny.webm";
  clips::ClipSettings settings;
  settings.width = 32;
  settings.height = 48;
  settings.framesPerSecond = 15;
  std::string error;
  auto encoder = clips::ClipEncoder::open(file, settings, 64, 96, &error);
  ASSERT_TRUE(encoder) << error;
  // Five pictures of each colour make 15, one second of clip. The 64 by 96 source is twice the
  // clip's size, so the scaling is exercised too.
  const Rgb colours[] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}};
  for (const Rgb& c : colours)
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(encoder->add(solid(64, 96, c))) << encoder->error();
  // 16 bytes instead of 64 * 96 * 4 = 24576; the refusal must neither count as a frame nor stop
  // the clip from finishing.
  EXPECT_FALSE(encoder->add(std::vector<std::uint8_t>(16))) << "a picture of the wrong size is refused";
  ASSERT_TRUE(encoder->finish()) << encoder->error();
  EXPECT_EQ(encoder->framesWritten(), 15);

  auto decoder = engine::VideoDecoder::open(file, &error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(decoder->info().width, 32);
  EXPECT_EQ(decoder->info().height, 48);
  EXPECT_NEAR(decoder->info().frameRate, 15.0, 0.01);
  int frames = 0;
  while (auto frame = decoder->next()) {
    const Rgb& expected = colours[frames / 5];
    // Row 24, column 16 of the 32-wide picture: pixel 784, byte 3136, far from any edge.
    const std::uint8_t* centre = frame->rgba.data() + (24 * 32 + 16) * 4;
    EXPECT_NEAR(centre[0], expected.r, 24) << "frame " << frames;
    EXPECT_NEAR(centre[1], expected.g, 24) << "frame " << frames;
    EXPECT_NEAR(centre[2], expected.b, 24) << "frame " << frames;
    EXPECT_NEAR(frame->time, frames / 15.0, 0.01);
    ++frames;
  }
  EXPECT_TRUE(decoder->error().empty()) << decoder->error();
  EXPECT_EQ(frames, 15);
}

TEST(ClipEncoder, RefusesSizesTheCodecCannotTake) {
  test::TempFolder folder;
  clips::ClipSettings odd;
  // Only the width is odd; the height keeps its even default.
  odd.width = 31;
  std::string error;
  EXPECT_FALSE(clips::ClipEncoder::open(folder.path() / "odd.webm", odd, 64, 96, &error));
  EXPECT_FALSE(error.empty());
  // The default settings pass the size check, so here it is creating the file that fails.
  EXPECT_FALSE(clips::ClipEncoder::open(folder.path() / "none" / "x.webm", clips::ClipSettings{}, 64, 96, &error))
      << "a folder that does not exist";
}

}  // namespace

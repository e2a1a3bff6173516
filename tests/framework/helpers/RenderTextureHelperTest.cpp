/*
 * Checks a measurement spread over frames: the share of sampled pixels in a render texture that
 * match a colour. A routine started on a host component passes its ratio to a callback, which
 * fills result, and measure runs frames until that happens. The tests check the frame count as
 * well as the ratio, because the routine handles one column a frame.
 */
#include "framework/helpers/RenderTextureHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"

namespace {

// Adds nothing of its own; it gives the routine a component to run on.
class RoutineHost : public engine::Component {};

class RenderTextureHelperTest : public ::testing::Test {
 protected:
  // A black texture of the given size; paint() colours single pixels, y counted from the bottom.
  void makeTexture(int width, int height) {
    _width = width;
    _height = height;
    _pixels.assign(std::size_t(width * height * 4), 0);
    for (std::size_t i = 3; i < _pixels.size(); i += 4) _pixels[i] = 255;
  }
  void paint(int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // The buffer starts with the top row. In a 4 x 4 texture (2, 3) is byte 8 and (0, 0) is byte
    // 48. makeTexture must have run first.
    std::uint8_t* p = &_pixels[(std::size_t((_height - 1 - y) * _width + x)) * 4];
    p[0] = r, p[1] = g, p[2] = b;
  }
  std::shared_ptr<engine::RenderTexture> texture() {
    auto rt = engine::RenderTexture::create(_width, _height);
    rt->setPixels(_width, _height, _pixels);
    return rt;
  }

  // Starts the measure and counts the frames until it reports.
  int measure(std::shared_ptr<engine::RenderTexture> rt, float offset, engine::Color color, int interval) {
    host->startRoutine(RenderTextureHelper::getMatchRatio(std::move(rt), offset, color, interval,
                                                          [this](float ratio) { result = ratio; }));
    int frames = 0;
    // A routine that reports at once gives 0 frames. An old result would end the loop too, so
    // tests that measure again reset it first. The limit of 100 stops a routine that never
    // reports.
    while (!result && frames < 100) {
      runtime.frame(1.f / 60.f);
      ++frames;
    }
    return frames;
  }

  engine::SceneRuntime runtime;
  RoutineHost* host = runtime.createObject("Host")->addComponent<RoutineHost>();
  std::optional<float> result;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _pixels;
};

const engine::Color kRed{1.f, 0.f, 0.f, 1.f};

TEST_F(RenderTextureHelperTest, ShareOfMatchingPixelsOneColumnPerFrame) {
  makeTexture(4, 4);
  for (int x = 0; x < 4; ++x) paint(x, 0, 255, 0, 0);
  paint(2, 3, 254, 1, 0);  // within the tolerance: 2/255 apart in all
  paint(3, 3, 250, 0, 0);  // 5/255 apart: not a match
  EXPECT_EQ(measure(texture(), 0.f, kRed, 1), 4);
  ASSERT_TRUE(result);
  // The four pixels of the bottom row and the one at (2, 3) match, out of 16.
  EXPECT_FLOAT_EQ(*result, 5.f / 16.f);
}

TEST_F(RenderTextureHelperTest, OffsetAndIntervalPickTheSamples) {
  // 8 x 8 with offset 0.25 and interval 2: columns and rows 2 and 4, four samples.
  makeTexture(8, 8);
  paint(2, 2, 255, 0, 0);
  paint(4, 4, 255, 0, 0);
  // The top row and columns 3 and 7 lie between or beyond the samples; reading them by mistake
  // would change the ratio.
  for (int i = 0; i < 8; ++i) paint(i, 7, 255, 0, 0), paint(7, i, 255, 0, 0), paint(3, i, 255, 0, 0);
  EXPECT_EQ(measure(texture(), 0.25f, kRed, 2), 2);
  ASSERT_TRUE(result);
  // Of the samples (2, 2), (2, 4), (4, 2) and (4, 4), two are red.
  EXPECT_FLOAT_EQ(*result, 0.5f);
}

TEST_F(RenderTextureHelperTest, AlphaIsIgnored) {
  makeTexture(2, 1);
  auto rt = texture();
  // Both pixels are red with alpha 0 and 10, far from the alpha of kRed, and still count.
  std::vector<std::uint8_t> clear{255, 0, 0, 0, 255, 0, 0, 10};
  rt->setPixels(2, 1, clear);
  measure(rt, 0.f, kRed, 1);
  ASSERT_TRUE(result);
  EXPECT_FLOAT_EQ(*result, 1.f);
}

TEST_F(RenderTextureHelperTest, EmptyAreaAndBadArgumentsReportZero) {
  makeTexture(4, 4);
  // An offset of half the size from both sides leaves no column between 2 and 2.
  measure(texture(), 0.5f, kRed, 1);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0.f) << "no sample: 0 rather than 0 / 0";

  engine::Log::Capture log;
  result.reset();
  // An interval of 0 would never move on to the next sample.
  EXPECT_EQ(measure(texture(), 0.f, kRed, 0), 0) << "reported at once instead of looping forever";
  EXPECT_EQ(result, 0.f);
  result.reset();
  EXPECT_EQ(measure(nullptr, 0.f, kRed, 1), 0);
  EXPECT_EQ(result, 0.f);
  EXPECT_TRUE(log.contains("pixel interval"));
  EXPECT_TRUE(log.contains("no render texture"));
}

}  // namespace

/*
 * Measures how much of a render texture shows a given colour, as a coroutine that spreads the work
 * over frames. Each step copies one column, waits for the end of the frame and compares the copy;
 * the callback gets the ratio once, at the end or on bad arguments.
 */
#include "framework/helpers/RenderTextureHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/routine/Wait.h"
#include "engine/services/Log.h"

namespace {
// One byte step in a channel is about 0.0039, so for a colour that lies on byte values a total of
// two steps passes and three fail.
constexpr float kMatchTolerance = 0.01f;

float channelDifference(std::uint8_t byte, float channel) { return std::abs(float(byte) / 255.f - channel); }
}  // namespace

// The arguments are taken by value because the routine outlives the call; its own shared pointer
// keeps the texture alive between frames.
engine::Routine RenderTextureHelper::getMatchRatio(std::shared_ptr<engine::RenderTexture> renderTexture,
                                                   float testOffset, engine::Color testColor, int testPixelInterval,
                                                   std::function<void(float)> callback) {
  if (!renderTexture || testPixelInterval < 1) {
    engine::Log::error(!renderTexture ? "[RenderTextureHelper.getMatchRatio] no render texture to measure"
                                      : "[RenderTextureHelper.getMatchRatio] the pixel interval must be at least 1");
    if (callback) callback(0.f);
    co_return;
  }
  const int width = renderTexture->width();
  const int height = renderTexture->height();
  // An offset of 0.25 on a width of 200 tests x from 50 up to but not including 150. From 0.5
  // upwards nothing is left to test.
  const int xBegin = int(testOffset * float(width)), xEnd = int((1.f - testOffset) * float(width));
  const int yBegin = int(testOffset * float(height)), yEnd = int((1.f - testOffset) * float(height));
  int matches = 0;
  int tests = 0;
  std::vector<std::uint8_t> column(std::size_t(std::max(height, 0)) * 4);
  for (int x = xBegin; x < xEnd; x += testPixelInterval) {
    // Copy the column as it is now; the texture may change while the frame ends.
    std::span<const std::uint8_t> pixels = renderTexture->pixels();
    // A negative offset starts outside the texture; such columns still wait a frame but add no
    // tests.
    const bool inside = x >= 0 && x < width;
    for (int y = 0; inside && y < height; ++y) {
      // Rows are stored top first; y counts from the bottom.
      std::size_t from = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
      std::copy_n(pixels.begin() + std::ptrdiff_t(from), 4, column.begin() + std::ptrdiff_t(y) * 4);
    }
    co_await engine::endOfFrame();
    for (int y = yBegin; inside && y < yEnd; y += testPixelInterval) {
      if (y < 0 || y >= height) continue;
      const std::uint8_t* p = column.data() + std::size_t(y) * 4;
      float difference = channelDifference(p[0], testColor.r) + channelDifference(p[1], testColor.g) +
                         channelDifference(p[2], testColor.b);
      if (difference < kMatchTolerance) ++matches;
      ++tests;
    }
  }
  if (callback) callback(tests > 0 ? float(matches) / float(tests) : 0.f);
}

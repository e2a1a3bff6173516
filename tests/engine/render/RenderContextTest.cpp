#include "engine/render/RenderContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Vertex2D;

class RenderContextTest : public test::RenderFixture {
 protected:
  // Draws one frame of draw over a black background.
  void drawFrame(std::function<void(engine::RenderContext&)> draw) {
    renderer->addOverlayPass([draw = std::move(draw)](engine::RenderContext& context) {
      context.clear(Color::black());
      draw(context);
    });
    renderer->requestFrame();
    runtime.frame(1.f / 60.f);
  }

  std::shared_ptr<engine::Texture> solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, int size = 4) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {r, g, b, 255});
    return engine::Texture::fromPixels(size, size, pixels);
  }
};

// Rectangles far larger than the frame, inverted ones and ones with sizes that are not numbers
// come from broken layouts; SDL's software rasterizer asked for them whole would want memory in
// proportion to their area.
TEST_F(RenderContextTest, HugeInvertedAndNonFiniteRectsDrawOnlyWhatIsOnTheFrame) {
  auto green = solid(0, 255, 0);
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  drawFrame([&](engine::RenderContext& context) {
    context.drawTexture(*green, {-1.0e6f, -1.0e6f, 2.0e6f, 2.0e6f}, {1.f, 1.f, 1.f, 0.5f});
    // Its corners listed from the top right: the size is negative both ways.
    const Vertex2D inverted[] = {{{100.f, 150.f}, Color::white(), {0.f, 0.f}},
                                 {{-1.0e6f, 150.f}, Color::white(), {1.f, 0.f}},
                                 {{-1.0e6f, -1.0e6f}, Color::white(), {1.f, 1.f}},
                                 {{100.f, -1.0e6f}, Color::white(), {0.f, 1.f}}};
    context.drawTriangles(nullptr, inverted, engine::kQuadIndices);
    context.fillRect({0.f, 0.f, inf, 10.f}, {1.f, 0.f, 0.f, 1.f});
    context.fillRect({0.f, 0.f, nan, nan}, {1.f, 0.f, 0.f, 1.f});
    const Vertex2D broken[] = {{{0.f, 0.f}}, {{nan, 5.f}}, {{5.f, inf}}};
    const std::uint32_t triangle[] = {0, 1, 2};
    context.drawTriangles(nullptr, broken, triangle);
  });
  EXPECT_EQ(pixelAt(110, 155), test::rgba({0.f, 0.5f, 0.f, 1.f})) << "the huge picture, half transparent";
  EXPECT_EQ(pixelAt(50, 80), test::rgba(Color::white())) << "the inverted rect";
  EXPECT_EQ(pixelAt(2, 2), test::rgba(Color::white())) << "nothing of the rects that are not numbers";
}

}  // namespace

/*
 * Checks drawing a single camera outside the normal frame, through renderCamera and through a
 * camera's targetTexture, and which renderer counts as current. SetUp builds the fixture's scene
 * of a red square on blue, and the tests read raw RGBA buffers through at(). The unlit material
 * keeps colours exact, so pixels are compared for equality. The last test stands apart from the
 * fixture because it needs to control every live renderer itself.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/services/Log.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Color;

namespace {

class RenderTextureTest : public test::RenderFixture {
 protected:
  static constexpr engine::ScreenSize kTarget{64, 64};

  // A red square on blue.
  void SetUp() override {
    // The base SetUp may skip, which returns from that function alone, so the renderer has to be
    // tested here before the scene is built.
    RenderFixture::SetUp();
    if (renderer) camera = addSquareScene(*red, Color::blue());
  }

  // Rows are stored from the top and y counts from the bottom, hence the flip: in a 64 x 64 buffer
  // (1, 1) is row 62, byte (62 * 64 + 1) * 4 = 15876.
  static std::array<int, 4> at(std::span<const std::uint8_t> pixels, int width, int height, int x, int y) {
    std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + std::size_t(x)) * 4;
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
  }

  // Held by the fixture because the mesh renderer is given a plain pointer to the material.
  std::shared_ptr<engine::Material> red = unlit(Color::red());
  engine::Camera* camera = nullptr;
};

TEST_F(RenderTextureTest, RenderCameraDrawsTheCameraAloneAndLeavesTheFrameAsItWas) {
  runtime.frame(1.f / 60.f);
  std::vector<std::uint8_t> frame = renderer->readPixels();

  std::vector<std::uint8_t> pixels = renderer->renderCamera(*camera, kTarget);
  ASSERT_EQ(pixels.size(), std::size_t(kTarget.width * kTarget.height * 4));
  EXPECT_EQ(at(pixels, 64, 64, 32, 32), test::rgba(Color::red()));
  // Half height 5 over 32 pixels: the square's edge is 6.4 pixels from the centre.
  EXPECT_EQ(at(pixels, 64, 64, 32 + 8, 32), test::rgba(Color::blue()));
  EXPECT_EQ(at(pixels, 64, 64, 1, 1), test::rgba(Color::blue()));
  // Rendering the camera separately must leave both the frame's pixels and the renderer's size
  // untouched.
  EXPECT_EQ(renderer->readPixels(), frame);
  EXPECT_EQ(renderer->size(), RenderFixture::kSize);
}

TEST_F(RenderTextureTest, AspectWidensTheViewWithoutChangingTheCamera) {
  // At aspect 1 in a 128 x 64 target the square is stretched twice as wide; at the target's own
  // aspect (2) it stays square.
  std::vector<std::uint8_t> stretched = renderer->renderCamera(*camera, {128, 64}, 1.f);
  std::vector<std::uint8_t> own = renderer->renderCamera(*camera, {128, 64});
  ASSERT_FALSE(stretched.empty());
  ASSERT_FALSE(own.empty());
  // Half the width is 64 pixels. At aspect 1 it spans 5 units, so the square reaches 12.8 pixels
  // from the centre and covers +10; at aspect 2 it spans 10 units, the edge falls at 6.4 and +10
  // is background.
  EXPECT_EQ(at(stretched, 128, 64, 64 + 10, 32), test::rgba(Color::red()));
  EXPECT_EQ(at(own, 128, 64, 64 + 10, 32), test::rgba(Color::blue()));
  EXPECT_FLOAT_EQ(camera->aspect(), float(RenderFixture::kSize.width) / float(RenderFixture::kSize.height));
}

TEST_F(RenderTextureTest, ATargetedCameraDrawsIntoItsTextureInsteadOfTheScreen) {
  camera->targetTexture = engine::RenderTexture::create(kTarget.width, kTarget.height);
  ASSERT_TRUE(camera->targetTexture);
  std::uint64_t version = camera->targetTexture->version();
  EXPECT_EQ(camera->pixelSize(), engine::Vector2(64.f, 64.f));
  EXPECT_FLOAT_EQ(camera->aspect(), 1.f);

  runtime.frame(1.f / 60.f);
  const engine::RenderTexture& target = *camera->targetTexture;
  // The version has to rise during runtime.frame itself, although no requestFrame was made for the
  // screen.
  EXPECT_GT(target.version(), version);
  EXPECT_EQ(at(target.pixels(), 64, 64, 32, 32), test::rgba(Color::red()));
  EXPECT_EQ(at(target.pixels(), 64, 64, 1, 1), test::rgba(Color::blue()));
  // No other camera: the screen is cleared to black.
  EXPECT_EQ(pixelAt(60, 80), test::rgba(Color::black()));
}

TEST_F(RenderTextureTest, AnOverlayCameraAloneHasAClearBackgroundAndEmptySizesDrawNothing) {
  camera->overlay = true;
  std::vector<std::uint8_t> pixels = renderer->renderCamera(*camera, kTarget);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(at(pixels, 64, 64, 32, 32), test::rgba(Color::red()));
  EXPECT_EQ(at(pixels, 64, 64, 1, 1)[3], 0);

  engine::Log::Capture log;
  EXPECT_TRUE(renderer->renderCamera(*camera, {0, 64}).empty());
  EXPECT_TRUE(log.contains("cannot render a camera"));
  EXPECT_EQ(engine::RenderTexture::create(0, 4), nullptr);
}

// A plain TEST, since the fixture's own renderer would still be current after first is reset and
// the final null check would fail.
TEST(RendererCurrentTest, TheNewestLiveRendererIsCurrent) {
  auto first = engine::Renderer::createHeadless({8, 8});
  if (!first) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  EXPECT_EQ(engine::Renderer::current(), first.get());
  {
    auto second = engine::Renderer::createHeadless({8, 8});
    EXPECT_EQ(engine::Renderer::current(), second.get());
  }
  EXPECT_EQ(engine::Renderer::current(), first.get());
  first.reset();
  EXPECT_EQ(engine::Renderer::current(), nullptr);
}

}  // namespace

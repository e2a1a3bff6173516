/*
 * Checks the picture helpers on real pixels: camera screenshots, the square PNG written to the
 * data folder, and the way between sprites and textures. The camera tests render a red square on
 * blue through the shared render fixture and then read the centre pixel, so a red centre shows
 * that the scene was really drawn. The sprite tests run without that fixture and use a small
 * picture whose colours encode their own coordinates, so a cut from the wrong place or upside down
 * gives wrong numbers.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/ScopedBinding.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Log.h"
#include "framework/helpers/Helper.h"
#include "framework/extensions/VornExtensions.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/TempFolder.h"

using engine::Color;
using Vorn::Utility::Helper;

namespace {

class HelperPictureTest : public test::RenderFixture {
 protected:
  // A red square on blue.
  void SetUp() override {
    RenderFixture::SetUp();
    // The scene is built only if the base set-up produced a renderer; otherwise camera stays null.
    if (renderer) camera = addSquareScene(*red, Color::blue());
  }

  static std::array<int, 4> centre(const engine::Texture& texture) {
    // Four bytes a pixel: in a 64 x 64 texture the centre is pixel 32 * 64 + 32 = 2080, which
    // starts at byte 8320.
    std::size_t i = (std::size_t(texture.height() / 2) * std::size_t(texture.width()) + std::size_t(texture.width() / 2)) * 4;
    std::span<const std::uint8_t> p = texture.pixels();
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
  }

  std::shared_ptr<engine::Material> red = unlit(Color::red());
  engine::Camera* camera = nullptr;
};

TEST_F(HelperPictureTest, ScreenshotCopiesTheTargetOrDrawsTheCameraAtScreenSize) {
  camera->targetTexture = engine::RenderTexture::create(64, 64);
  // The target must hold a drawn frame first, because the shot is compared with its current
  // pixels.
  runtime.frame(1.f / 60.f);
  std::shared_ptr<engine::Texture> shot = Helper::getScreenshot(*camera);
  ASSERT_TRUE(shot);
  EXPECT_NE(shot.get(), camera->targetTexture.get());
  EXPECT_EQ(shot->width(), 64);
  EXPECT_EQ(shot->height(), 64);
  EXPECT_TRUE(std::ranges::equal(shot->pixels(), camera->targetTexture->pixels()));
  EXPECT_EQ(centre(*shot), test::rgba(Color::red()));

  // No frame runs between this reset and the next shot, so the helper has to draw the camera
  // itself and take the size from the screen.
  camera->targetTexture.reset();
  shot = Helper::getScreenshot(*camera);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), kSize.width);
  EXPECT_EQ(shot->height(), kSize.height);
  EXPECT_EQ(centre(*shot), test::rgba(Color::red()));
}

TEST_F(HelperPictureTest, SquarePngIsAnRgb512SquareInTheDataFolder) {
  test::TempFolder data;
  engine::DataFolder folder(data.path() / "digfall");
  // Kept so that the last check can show that a square picture leaves the camera's own aspect as
  // it was.
  float aspect = camera->aspect();
  bool written = false;
  {
    // The folder is bound for this block alone; the helper takes no path and finds it through the
    // binding.
    engine::ScopedBinding<const engine::DataFolder> binding(&folder);
    written = Helper::makeSquarePngFromOurVirtualThingy(*camera);
  }
  ASSERT_TRUE(written);

  std::filesystem::path file = data.path() / "digfall" / "p.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  // A PNG has 8 signature bytes, then the header chunk's length and type, so width starts at byte
  // 16, bit depth is byte 24 and colour type byte 25. The size is asserted first to keep that
  // index valid.
  ASSERT_GT(bytes.size(), 26u);
  EXPECT_EQ(bytes[25], 2) << "colour type: RGB without alpha";
  std::shared_ptr<engine::Texture> png = engine::Texture::loadPng(file);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width(), 512);
  EXPECT_EQ(png->height(), 512);
  EXPECT_EQ(centre(*png), test::rgba(Color::red()));
  // Counts the entries directly in the temporary folder: nothing may be left beside "digfall".
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
  EXPECT_FLOAT_EQ(camera->aspect(), aspect);
}

TEST_F(HelperPictureTest, SquarePngWithoutADataFolderWritesNothing) {
  engine::Log::Capture log;
  EXPECT_FALSE(Helper::makeSquarePngFromOurVirtualThingy(*camera));
  EXPECT_TRUE(log.contains("no data folder"));
}

// A 4 x 3 picture whose pixel at (x, y from the bottom) has red x, green y.
std::shared_ptr<engine::Texture> grid() {
  std::vector<std::uint8_t> pixels;
  // Pixel rows are stored from the top, so row 2 goes in first and the buffer begins with 0, 2, 0,
  // 255.
  for (int row = 2; row >= 0; --row)
    for (int x = 0; x < 4; ++x) pixels.insert(pixels.end(), {std::uint8_t(x), std::uint8_t(row), 0, 255});
  return engine::Texture::fromPixels(4, 3, pixels);
}

TEST(HelperSpriteTest, TextureFromSpriteCopiesExactlyTheRectOrSharesAWholePicture) {
  struct Case {
    engine::PixelRect rect;
    int x0, y0, width, height;
  };
  std::shared_ptr<engine::Texture> texture = grid();
  // The last case is clipped: 5 x 5 from (2, 1) runs past the 4 x 3 picture, which leaves columns
  // 2 and 3 and rows 1 and 2.
  for (const Case& c : {Case{{1, 1, 2, 2}, 1, 1, 2, 2}, Case{{0, 0, 4, 1}, 0, 0, 4, 1}, Case{{3, 0, 1, 3}, 3, 0, 1, 3},
                        Case{{2, 1, 5, 5}, 2, 1, 2, 2}}) {
    engine::Sprite sprite;
    sprite.loaded = texture;
    sprite.rect = c.rect;
    std::shared_ptr<engine::Texture> cut = Helper::textureFromSprite(sprite);
    ASSERT_TRUE(cut);
    EXPECT_NE(cut.get(), texture.get());
    ASSERT_EQ(cut->width(), c.width);
    ASSERT_EQ(cut->height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        // Turns y from the bottom into a stored row. In the 2 x 2 cut at (1, 1), its bottom left
        // pixel is in stored row 1, at byte 8, and must read red 1, green 1.
        std::size_t i = (std::size_t(c.height - 1 - y) * std::size_t(c.width) + std::size_t(x)) * 4;
        EXPECT_EQ(cut->pixels()[i], c.x0 + x);
        EXPECT_EQ(cut->pixels()[i + 1], c.y0 + y);
      }
  }

  engine::Sprite whole;
  whole.loaded = texture;
  // A sprite with its default rect and one that spells out the full size both give back the same
  // texture object, not a copy.
  EXPECT_EQ(Helper::textureFromSprite(whole), texture);
  whole.rect = {0, 0, 4, 3};
  EXPECT_EQ(Helper::textureFromSprite(whole), texture);

  engine::Log::Capture log;
  EXPECT_EQ(Helper::textureFromSprite(engine::Sprite{}), nullptr);
  // This rect lies wholly outside the picture, so clipping leaves nothing to copy.
  whole.rect = {5, 5, 2, 2};
  EXPECT_EQ(Helper::textureFromSprite(whole), nullptr);
}

TEST(HelperSpriteTest, ConvertToSpriteShowsTheWholeTextureFromTheBottomLeft) {
  std::shared_ptr<engine::Texture> texture = grid();
  engine::Sprite sprite = Vorn::VornExtensions::convertToSprite(texture);
  EXPECT_EQ(sprite.loaded, texture);
  EXPECT_EQ(sprite.rect, (engine::PixelRect{0.f, 0.f, 4.f, 3.f}));
  EXPECT_EQ(sprite.pivot, engine::Vector2(0.f, 0.f));
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 100.f);
  // 4 pixels at 100 per unit are 0.04 units wide, and 3 are 0.03 high.
  EXPECT_FLOAT_EQ(sprite.worldSize().x, 0.04f);
  EXPECT_FLOAT_EQ(sprite.worldSize().y, 0.03f);
  EXPECT_EQ(Helper::textureFromSprite(sprite), texture);
}

}  // namespace

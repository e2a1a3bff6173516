// A frame of level 1 in play, written the way `--screenshot` writes it: the terrain, the balls in
// their generator's pocket and the door below must all be on it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "game/app/GameApp.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb rgb(engine::Color c) { return {int(c.r * 255.f + 0.5f), int(c.g * 255.f + 0.5f), int(c.b * 255.f + 0.5f)}; }

// Pixels within `tolerance` of the colour on every channel.
int pixelsNear(const engine::Texture& shot, Rgb colour, int tolerance) {
  int count = 0;
  auto px = shot.pixels();
  for (std::size_t i = 0; i + 3 < px.size(); i += 4)
    count += std::abs(px[i] - colour.r) <= tolerance && std::abs(px[i + 1] - colour.g) <= tolerance &&
             std::abs(px[i + 2] - colour.b) <= tolerance;
  return count;
}

TEST(LevelScreenshot, AFrameInPlayShowsTerrainBallsAndDoor) {
  test::TempFolder data, files;
  ASSERT_TRUE(test::writeProgress(data, 1, 2));
  std::filesystem::path play = files.write("play.txt", "150 down 0.5 0.656\n153 up 0.5 0.656\n");
  std::filesystem::path shot = files / "level.png";
  digfall::AppOptions options = test::HeadlessGame::options("Start", play.string(), data);
  options.frames = 420;  // the level stands, its balls rest in the pocket
  options.screenshot = shot.string();
  {
    digfall::GameApp app(options);
    ASSERT_EQ(app.run(), 0);
    if (!app.renderer()) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  }
  auto picture = engine::Texture::loadPng(shot);
  ASSERT_TRUE(picture);
  const int total = picture->width() * picture->height();

  std::set<int> colours;
  auto px = picture->pixels();
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
  EXPECT_GE(colours.size(), 8u) << "not a blank or flat frame";

  // The content's colours: the terrain material (lit, so a little darker or lighter), the ball and
  // door pictures (unlit, exact).
  const Rgb terrain{134, 88, 49};
  const Rgb ball{0x5c, 0xc8, 0xf5};  // the marble's lit side
  const Rgb door = rgb({0.45f, 0.25f, 0.12f});
  EXPECT_GT(pixelsNear(*picture, terrain, 12), total / 3) << "the terrain fills most of the screen";
  EXPECT_GT(pixelsNear(*picture, ball, 4), 2500) << "twenty balls in the pocket";
  EXPECT_GT(pixelsNear(*picture, door, 4), 3000) << "the door under the part";
}

}  // namespace

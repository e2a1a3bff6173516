// What draws over what while a level is played, read off the frames a player sees: the HUD over
// the world, the aim marker over the balls.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/balls/Ball.h"
#include "game/items/DrillTargetArea.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"
#include "support/TempFolder.h"

namespace {

constexpr engine::ScreenSize kWindow{540, 960};

class DrawOrderTest : public ::testing::Test {
 protected:
  // Level 1 with its drill held and aimed up the screen (the level script's first aim).
  void SetUp() override {
    std::string script = "150 down 0.5 0.656\n153 up 0.5 0.656\n400 down 0.5 0.7\n";
    for (int f = 401; f <= 420; ++f) script += std::to_string(f) + " move 0.5 " + std::to_string(0.7 - 0.01 * (f - 400)) + "\n";
    file = files.write("aim.txt", script);
    game = std::make_unique<test::HeadlessGame>(
        "Start", file.string(), [](const test::TempFolder& data) { ASSERT_TRUE(test::writeProgress(data, 1, 2)); }, kWindow);
    ASSERT_TRUE(game->started());
    game->runFrames(440);
    renderer = game->app().renderer();
    if (!renderer) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  }

  std::vector<std::uint8_t> frame() {
    renderer->requestFrame();
    game->runFrames(1);
    return renderer->readPixels();
  }

  // The pixels of the frame that differ inside a screen box (pixels from the bottom left).
  static int differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, float left, float bottom,
                       float right, float top) {
    int count = 0;
    for (int y = std::max(0, int(kWindow.height - top)); y < std::min(kWindow.height, int(kWindow.height - bottom)); ++y)
      for (int x = std::max(0, int(left)); x < std::min(kWindow.width, int(right)); ++x) {
        const std::size_t i = (std::size_t(y) * kWindow.width + std::size_t(x)) * 4;
        count += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
      }
    return count;
  }

  // Every ball of the level moved to world (their physics kept still for the frame).
  void moveBallsTo(engine::Vector3 world) {
    for (VornCore::Ball* ball : game->runtime().findObjectsOfType<VornCore::Ball>()) ball->transform().setPosition(world);
  }

  test::TempFolder files;
  std::filesystem::path file;
  std::unique_ptr<test::HeadlessGame> game;
  engine::Renderer* renderer = nullptr;
};

TEST_F(DrawOrderTest, TheAimMarkerDrawsOverTheBalls) {
  // The marker that shows: the held drill's.
  engine::SpriteRenderer* picture = nullptr;
  for (VornCore::DrillTargetArea* area : game->runtime().findObjectsOfType<VornCore::DrillTargetArea>())
    if (auto* shown = area->gameObject().getComponentInChildren<engine::SpriteRenderer>()) picture = shown;
  ASSERT_NE(picture, nullptr) << "the drill is aimed";
  const engine::Vector3 at = picture->transform().position();
  ASSERT_FALSE(game->runtime().findObjectsOfType<VornCore::Ball>().empty());
  // Balls a little behind the marker's plane and in front of it: it shows over them both ways.
  for (float dz : {0.2f, -0.2f}) {
    SCOPED_TRACE(dz);
    moveBallsTo(at + engine::Vector3{0.f, 0.f, dz});
    const engine::Vector3 screen = engine::Camera::main()->worldToScreenPoint(at);
    const std::vector<std::uint8_t> shown = frame();
    picture->setEnabled(false);
    moveBallsTo(at + engine::Vector3{0.f, 0.f, dz});
    const std::vector<std::uint8_t> hidden = frame();
    picture->setEnabled(true);
    EXPECT_GT(differing(shown, hidden, screen.x - 2.f, screen.y - 2.f, screen.x + 2.f, screen.y + 2.f), 10)
        << "the marker's centre is hidden under the balls";
  }
}

TEST_F(DrawOrderTest, TheHudDrawsOverTheWorld) {
  const std::vector<std::uint8_t> before = frame();
  // The balls where the top bar and the stage bar are, in front of everything else in the world.
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float depth = camera->worldToScreenPoint({0.f, 0.f, 0.f}).z;
  for (float y : {0.95f, 0.99f}) {
    SCOPED_TRACE(y);
    moveBallsTo(camera->screenToWorldPoint({kWindow.width * 0.5f, kWindow.height * y, depth}));
    const std::vector<std::uint8_t> after = frame();
    // The top band, where the HUD's own pictures and the bar behind them lie.
    EXPECT_EQ(differing(before, after, 0.f, kWindow.height * 0.92f, float(kWindow.width), float(kWindow.height)), 0)
        << "the world shows over the HUD";
  }
}

}  // namespace

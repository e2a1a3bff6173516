#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "engine/render/Renderer.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/LevelSO.h"
#include "game/data/VideoTutorialDataSO.h"
#include "game/tutorial/ArrowSceneTutorial.h"
#include "game/tutorial/SceneTutorialText.h"
#include "game/tutorial/UITutorial.h"
#include "game/tutorial/VideoTutorialPopup.h"
#include "game/ui/GameMenuCanvasUI.h"
#include "support/HeadlessGame.h"

namespace {

// The real game for a new player, from the start scene to the first tutorial level.
class TutorialHeadlessTest : public ::testing::Test {
 protected:
  void start(const char* script) {
    game = std::make_unique<test::HeadlessGame>("Start", script);
    ASSERT_TRUE(game->started());
  }
  // Frames until the game scene's menu is there and the loading screen has gone.
  void waitForGameScene() {
    auto ready = [&] {
      return game->runtime().findObjectOfType<VornCore::GameMenuCanvasUI>() &&
             !VornCore::SceneManager::instance()->isLoading();
    };
    for (int i = 0; i < 900 && !ready(); ++i) game->runFrames(1);
    ASSERT_TRUE(ready()) << "Play did not reach the game scene";
  }
  template <class T>
  std::size_t count() {
    return game->runtime().findObjectsOfType<T>().size();
  }

  std::unique_ptr<test::HeadlessGame> game;
};

// The first tutorial's script presses at frame 400, drags and lets the drill go at frame 475.
TEST_F(TutorialHeadlessTest, TheTutorialHintsGoAtTheFirstToolUse) {
  start(DIGFALL_TEST_DATA_DIR "/levels/Tutorial1.txt");
  game->runFrames(399);
  ASSERT_EQ(count<VornCore::ArrowSceneTutorial>(), 1u);
  ASSERT_EQ(count<VornCore::SceneTutorialText>(), 1u);
  UITutorial* finger = game->runtime().findObjectOfType<UITutorial>();
  ASSERT_NE(finger, nullptr);
  EXPECT_FALSE(finger->touched());

  game->runFrames(10);  // the press
  EXPECT_TRUE(finger->touched()) << "the finger fades at the first press";
  game->runFrames(64);  // frame 473: aiming, not used yet
  EXPECT_EQ(count<VornCore::ArrowSceneTutorial>(), 1u);
  EXPECT_EQ(count<VornCore::SceneTutorialText>(), 1u);

  game->runFrames(5);  // the release uses the drill
  EXPECT_EQ(count<VornCore::ArrowSceneTutorial>(), 0u) << "the arrow goes at once";
  game->runFrames(40);
  EXPECT_EQ(count<VornCore::SceneTutorialText>(), 0u) << "the text fades out in half a second";
}

// A level whose asset has a video tutorial opens the popup at its start; once the clip plays
// the frame shows the popup with the clip, not an empty screen.
TEST_F(TutorialHeadlessTest, ALevelWithAVideoTutorialOpensThePopupWithItsClip) {
  start(DIGFALL_TEST_DATA_DIR "/ui/PlayOnly.txt");
  engine::AssetStore& assets = game->app().assets();
  auto level = assets.load<VornCore::LevelSO>("data/levels/Tutorial1.json");
  auto tutorial = assets.load<VornCore::VideoTutorialDataSO>("data/tutorials/Bomb.json");
  ASSERT_TRUE(level && tutorial);
  level->hasVideoTutorial = true;
  level->videoTutorialDataSO = tutorial;
  waitForGameScene();
  EXPECT_FALSE(level->isVideoTutorialAvailable()) << "marked shown when the level opened it";
  auto* popup = game->runtime().findObjectOfType<VornCore::VideoTutorialPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->data(), tutorial.get());

  game->runFrames(7 * 60);  // got-it is pressable 6.5 s after the popup opened
  auto* player = game->runtime().findObjectOfType<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->isPlaying());
  // The decoder runs on its own thread: give it real time to hand over a picture.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (player->time() <= 0.0 && std::chrono::steady_clock::now() < deadline) {
    game->runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  engine::Renderer* renderer = game->app().renderer();
  ASSERT_NE(renderer, nullptr);
  const std::filesystem::path file = game->dataFolder() / "video_tutorial.png";
  ASSERT_TRUE(renderer->saveScreenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 0u);
  const std::vector<std::uint8_t> pixels = renderer->readPixels();
  const engine::ScreenSize size = renderer->size();
  ASSERT_EQ(pixels.size(), std::size_t(size.width) * std::size_t(size.height) * 4);

  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97)
    colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
  EXPECT_GE(colours.size(), 16u) << "not a blank frame";
  // The clip's screen, 540 x 960 of the 1080 x 1920 reference above the middle, shows the
  // clip's level: mostly the ground's brown, nothing like the popup's dark backdrop.
  const float scale = float(size.width) / 1080.f;
  int brown = 0, samples = 0;
  for (int y = int((960 - 170 - 400) * scale); y < int((960 - 170 + 400) * scale); y += 16)
    for (int x = int((540 - 220) * scale); x < int((540 + 220) * scale); x += 16) {
      const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(size.width) + std::size_t(x)) * 4];
      ++samples;
      brown += p[0] > 100 && p[0] > p[1] + 20 && p[1] > p[2] + 10;
    }
  EXPECT_GT(brown, samples / 3) << "the clip's pictures are on the popup's screen";
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "framework/events/Dispatcher.h"
#include "framework/scenes/SceneManager.h"
#include "game/data/DataSO.h"
#include "game/data/InventorySO.h"
#include "game/events/Events.h"
#include "game/level/GameFailType.h"
#include "game/level/LevelManager.h"
#include "game/services/UIRateUsPopup.h"
#include "game/ui/GameMenuCanvasUI.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"

namespace {

// Colours of the generated art: the popup panel's face, the failure heart and a lit star.
constexpr std::uint8_t kPanel[3] = {0xff, 0xf4, 0xdc};
constexpr std::uint8_t kHeart[3] = {0xe8, 0x50, 0x4a};
constexpr std::uint8_t kStar[3] = {0xff, 0xc9, 0x3c};

int completions = 0;
int failures = 0;
void onCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++completions; }
void onFailed(engine::Object*, Vorn::Event<GameFailType>&) { ++failures; }

// The real game from the start scene, Play pressed as a player presses it; then the level's end
// or the pause button, a screenshot of the open popup, and its buttons pressed on screen.
class PopupScreenshotsTest : public ::testing::Test {
 protected:
  void startGame(int level, const std::string& script = DIGFALL_TEST_DATA_DIR "/levels/Level01.txt",
                 const std::filesystem::path& restoreFrom = {}) {
    game = std::make_unique<test::HeadlessGame>("Start", script, [&](const test::TempFolder& data) {
      if (restoreFrom.empty()) {
        ASSERT_TRUE(test::writeProgress(data, level, 2));
        return;
      }
      for (const char* file : {"settings.json", "savegame.sdata"})
        std::filesystem::copy_file(restoreFrom / file, data / file);
    });
    ASSERT_TRUE(game->started());
    completions = failures = 0;
    Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name,
                                                           Vorn::EventHandler<Vorn::ObjectPayload>(&onCompleted));
    Vorn::Dispatcher::instance()->add<GameFailType>(Events::LEVEL_FAILED.name,
                                                    Vorn::EventHandler<GameFailType>(&onFailed));
  }
  // Frames until the game scene's menu is there and the loading screen has gone.
  void waitForGameScene() {
    auto ready = [&] { return menu() && !VornCore::SceneManager::instance()->isLoading(); };
    for (int i = 0; i < 900 && !ready(); ++i) game->runFrames(1);
    ASSERT_TRUE(ready()) << "Play did not reach the game scene";
    game->runFrames(30);
  }
  VornCore::GameMenuCanvasUI* menu() { return game->runtime().findObjectOfType<VornCore::GameMenuCanvasUI>(); }
  // A tap at screen fractions (top-left origin), down one frame and up the next.
  void tap(float x, float y) {
    engine::Vector2 at{x * float(engine::Screen::width()), y * float(engine::Screen::height())};
    game->app().input().queue(engine::InputEvent::mouseDown(at));
    game->runFrames(1);
    game->app().input().queue(engine::InputEvent::mouseUp(at));
    game->runFrames(2);
  }
  // Writes the frame as the popup stands into the data folder and reads it back as pixels.
  std::vector<std::uint8_t> screenshot(const std::string& name) {
    std::filesystem::path file = game->dataFolder() / (name + ".png");
    EXPECT_TRUE(game->app().renderer()->saveScreenshot(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    return game->app().renderer()->readPixels();
  }
  static std::size_t colours(const std::vector<std::uint8_t>& pixels) {
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4 * 97)
      seen.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    return seen.size();
  }
  static std::size_t pixelsOf(const std::vector<std::uint8_t>& pixels, const std::uint8_t (&rgb)[3]) {
    std::size_t n = 0;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
      n += std::abs(pixels[i] - rgb[0]) <= 4 && std::abs(pixels[i + 1] - rgb[1]) <= 4 &&
           std::abs(pixels[i + 2] - rgb[2]) <= 4;
    return n;
  }
  static void expectPopupShown(const std::vector<std::uint8_t>& pixels) {
    ASSERT_FALSE(pixels.empty());
    EXPECT_GE(colours(pixels), 8u) << "not a blank frame";
    // The panel covers about a fifth of the screen.
    EXPECT_GT(pixelsOf(pixels, kPanel), pixels.size() / 4 / 10) << "the popup's panel is on screen";
  }
  LevelManager* levels() { return LevelManager::instance(); }
  float money() { return game->app().assets().load<VornCore::InventorySO>("data/InventorySO.json")->money; }
  void runSeconds(float s) { game->runFrames(int(s * 60.f + 0.5f)); }

  std::unique_ptr<test::HeadlessGame> game;
};

TEST_F(PopupScreenshotsTest, SuccessShowsTheRewardAndContinuePaysItAndPlaysTheNextLevel) {
  startGame(1);
  for (int i = 0; i < 6000 && completions == 0; ++i) game->runFrames(1);
  ASSERT_EQ(completions, 1) << "the level script did not complete level 1";
  runSeconds(3.f);  // pressable 2.8 s after the level's end
  expectPopupShown(screenshot("success"));
  float before = money();

  tap(0.5f, (960.f + 390.f) / 1920.f);  // CONTINUE
  runSeconds(4.f);
  waitForGameScene();
  ASSERT_NE(levels(), nullptr);
  EXPECT_EQ(levels()->level(), 2);
  EXPECT_FLOAT_EQ(money(), before + 10.f) << "the reward, once";
}

TEST_F(PopupScreenshotsTest, FailureExplainsItselfAndTryAgainPlaysTheSameLevel) {
  startGame(2, DIGFALL_TEST_DATA_DIR "/levels/Level02_NotEnoughBall.txt");
  for (int i = 0; i < 6000 && failures == 0; ++i) game->runFrames(1);
  ASSERT_EQ(failures, 1) << "the level script did not fail level 2";
  runSeconds(3.5f);  // the wait, the fade, title, note, heart and the try-again button
  std::vector<std::uint8_t> pixels = screenshot("failure");
  float before = money();
  expectPopupShown(pixels);
  EXPECT_GT(pixelsOf(pixels, kHeart), 1000u) << "the heart is shown";

  tap(0.5f, (960.f + 390.f) / 1920.f);  // TRY AGAIN
  runSeconds(4.f);
  waitForGameScene();
  EXPECT_EQ(levels()->level(), 2);
  EXPECT_FLOAT_EQ(money(), before) << "nothing paid";
}

TEST_F(PopupScreenshotsTest, PauseTogglesAreSavedAndStillSetAfterARestart) {
  startGame(3, DIGFALL_TEST_DATA_DIR "/ui/PlayOnly.txt");
  waitForGameScene();
  tap((1080.f - 250.f) / 1080.f, 100.f / 1920.f);  // the pause button
  runSeconds(0.5f);
  expectPopupShown(screenshot("pause"));

  DataSO* data = game->app().assets().load<DataSO>("data/DataSO.json").get();
  ASSERT_FALSE(data->disableHaptic);
  ASSERT_TRUE(data->sound);
  tap((540.f - 190.f) / 1080.f, (960.f - 140.f) / 1920.f);  // vibration
  tap((540.f + 190.f) / 1080.f, (960.f - 140.f) / 1920.f);  // sound
  EXPECT_TRUE(data->disableHaptic);
  EXPECT_FALSE(data->sound);
  game->runFrames(2);  // the save is written at the end of the frame

  test::TempFolder saved;
  for (const char* file : {"settings.json", "savegame.sdata"})
    std::filesystem::copy_file(game->dataFolder() / file, saved / file);
  game.reset();
  startGame(3, DIGFALL_TEST_DATA_DIR "/ui/PlayOnly.txt", saved.path());
  waitForGameScene();
  DataSO* restored = game->app().assets().load<DataSO>("data/DataSO.json").get();
  EXPECT_TRUE(restored->disableHaptic);
  EXPECT_FALSE(restored->sound);
  EXPECT_EQ(levels()->level(), 3);
}

// The rating prompt at its first level: drawn on the popups' panel with unlit stars; a star
// lights it and the ones before it, and the close button puts it away.
TEST_F(PopupScreenshotsTest, TheRatingPromptLightsTheChosenStarsAndCloses) {
  startGame(8, DIGFALL_TEST_DATA_DIR "/ui/PlayOnly.txt");
  waitForGameScene();
  ASSERT_NE(game->runtime().findObjectOfType<UIRateUsPopup>(), nullptr) << "the prompt opens at level 8";
  std::vector<std::uint8_t> unlit = screenshot("rate_us");
  expectPopupShown(unlit);

  tap(0.5f, (960.f - 20.f) / 1920.f);  // the third star
  std::vector<std::uint8_t> three = screenshot("rate_us_three");
  EXPECT_GT(pixelsOf(three, kStar), pixelsOf(unlit, kStar) + 3 * 2000) << "three stars are lit";

  tap((540.f + 390.f) / 1080.f, (960.f - 420.f) / 1920.f);  // close
  game->runFrames(2);
  EXPECT_EQ(game->runtime().findObjectOfType<UIRateUsPopup>(), nullptr);
}

}  // namespace

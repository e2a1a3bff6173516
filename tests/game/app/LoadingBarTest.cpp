#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/SceneManager.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"

namespace {

using VornCore::LoadingScreens::LoadingScreen;

// The start scene's bar colours: the groove and its green fill.
constexpr std::uint8_t kGroove[3] = {64, 56, 77};
constexpr std::uint8_t kFill[3] = {89, 217, 102};

bool near(const std::uint8_t* pixel, const std::uint8_t (&rgb)[3]) {
  return std::abs(pixel[0] - rgb[0]) <= 6 && std::abs(pixel[1] - rgb[1]) <= 6 && std::abs(pixel[2] - rgb[2]) <= 6;
}

// The share of the bar that is filled, read off the frame: on the bar's row with the most bar
// pixels (the rows the percentage crosses have fewer), fill pixels over fill and groove pixels.
float filledShare(const std::vector<std::uint8_t>& pixels, int width, int height) {
  int bestFill = 0, bestTotal = 0;
  for (int y = 0; y < height; ++y) {
    int fill = 0, groove = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
      fill += near(p, kFill);
      groove += near(p, kGroove);
    }
    if (fill + groove > bestTotal) {
      bestTotal = fill + groove;
      bestFill = fill;
    }
  }
  return bestTotal > 0 ? float(bestFill) / float(bestTotal) : -1.f;
}

// The game's own loading screen, shown load after load as the scene manager shows it: what the
// bar shows agrees with its percentage, also when a load starts where the last one ended, and
// its texts fit their boxes.
TEST(LoadingBarTest, TheFillAgreesWithThePercentageFromLoadToLoad) {
  test::HeadlessGame game("Start");
  ASSERT_TRUE(game.started());
  for (int i = 0; i < 600 && VornCore::SceneManager::instance()->isLoading(); ++i) game.runFrames(1);
  LoadingScreen* screen = VornCore::SceneManager::instance()->GetLoadingScreen(VornCore::Enums::LoadingScreenType::Intermediate);
  ASSERT_NE(screen, nullptr);
  engine::Text* percentage = screen->transform().find("ProgressBar/ProgressText")->gameObject().getComponent<engine::Text>();
  ASSERT_NE(percentage, nullptr);

  struct Step {
    bool newLoad;
    float progress;
    const char* shown;
  };
  for (const Step& step : std::vector<Step>{{true, 1.f, "100%"},
                                            {true, 1.f, "100%"},
                                            {true, 0.f, "0%"},
                                            {false, 0.5f, "50%"},
                                            {false, 0.89f, "89%"},
                                            {false, 1.f, "100%"},
                                            {true, 0.89f, "89%"}}) {
    if (step.newLoad) {
      screen->SetActive(false);
      screen->SetActive(true);
      screen->setEnableProgress(true);
    }
    screen->setProgress(step.progress);
    game.runFrames(30);  // past the bar's and the text's 0.25 s
    ASSERT_TRUE(game.app().renderer()->saveScreenshot(game.dataFolder() / "loading.png"));
    std::vector<std::uint8_t> pixels = game.app().renderer()->readPixels();
    EXPECT_EQ(percentage->text(), step.shown);
    for (engine::Text* label : screen->gameObject().getComponentsInChildren<engine::Text>(true))
      EXPECT_TRUE(label->layout().fits) << label->gameObject().name() << " \"" << label->text() << "\" fits its box";
    EXPECT_NEAR(filledShare(pixels, engine::Screen::width(), engine::Screen::height()), step.progress, 0.02f)
        << step.shown << (step.newLoad ? " at the start of a load" : "");
  }
}

// How many of the frame's pixels are near rgb (within tolerance on each channel).
int countNear(const std::vector<std::uint8_t>& pixels, const std::uint8_t (&rgb)[3], int tolerance) {
  int count = 0;
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
    count += std::abs(pixels[i] - rgb[0]) <= tolerance && std::abs(pixels[i + 1] - rgb[1]) <= tolerance &&
             std::abs(pixels[i + 2] - rgb[2]) <= tolerance;
  return count;
}

// The rows of the frame that hold the title's gold.
int goldRows(const std::vector<std::uint8_t>& pixels, int width) {
  constexpr std::uint8_t kGold[3] = {255, 217, 77};
  int rows = 0;
  const int height = int(pixels.size() / 4) / width;
  for (int y = 0; y < height; ++y) {
    std::vector<std::uint8_t> row(pixels.begin() + std::ptrdiff_t(y) * width * 4,
                                  pixels.begin() + std::ptrdiff_t(y + 1) * width * 4);
    rows += countNear(row, kGold, 24) > 0;
  }
  return rows;
}

// From the menu's Play to the level, frame by frame as a player sees them: one loading screen at
// a time, its title over the menu's (so the cross-fade shows one title), its bar hidden until the
// load reports and then shown to the end, and none of it left once the level shows.
TEST(LoadingScreenFrames, LeavingTheMenuShowsOneScreenOneTitleAndAClearLevel) {
  constexpr std::uint8_t kGround[3] = {134, 88, 49};      // level 1's ground
  constexpr std::uint8_t kBackdrop[3] = {20, 26, 41};     // the intermediate screen's backdrop
  test::HeadlessGame game("Start", {}, [](const test::TempFolder& data) { ASSERT_TRUE(test::writeProgress(data, 1, 2)); },
                         {540, 960});
  ASSERT_TRUE(game.started());
  game.runFrames(10);
  engine::Renderer* renderer = game.app().renderer();
  if (!renderer) GTEST_SKIP() << "SDL's software renderer cannot be created here";
  VornCore::SceneManager* manager = VornCore::SceneManager::instance();
  for (int i = 0; i < 600 && manager->isLoading(); ++i) game.runFrames(1);
  auto frame = [&] {
    renderer->requestFrame();
    game.runFrames(1);
    return renderer->readPixels();
  };
  const int menuTitleRows = goldRows(frame(), 540);
  ASSERT_GT(menuTitleRows, 20) << "the menu shows its title";

  engine::Button* play = nullptr;
  for (engine::Button* button : game.runtime().findObjectsOfType<engine::Button>())
    if (button->gameObject().name() == "PlayButton") play = button;
  ASSERT_NE(play, nullptr);
  play->onClick().emit();

  bool barShown = false;
  bool levelShown = false;
  int levelFrames = 0;
  for (int i = 0; i < 900 && levelFrames < 60; ++i) {
    const std::vector<std::uint8_t> pixels = frame();
    std::vector<LoadingScreen*> up;
    for (LoadingScreen* screen : game.runtime().findObjectsOfType<LoadingScreen>()) up.push_back(screen);
    ASSERT_LE(up.size(), 1u) << "frame " << i << ": one loading screen at a time";
    const bool ground = countNear(pixels, kGround, 40) > int(pixels.size() / 4 / 10);
    if (!up.empty()) {
      EXPECT_FALSE(ground) << "frame " << i << ": the level shows through the loading screen";
      const bool bar = up.front()->transform().find("ProgressBar")->gameObject().activeInHierarchy();
      EXPECT_FALSE(barShown && !bar) << "frame " << i << ": the bar vanished during the load";
      barShown = barShown || bar;
      if (countNear(pixels, kBackdrop, 2) == 0) {  // cross-fading with the menu
        EXPECT_LE(goldRows(pixels, 540), menuTitleRows + 2) << "frame " << i << ": two titles";
      }
    } else if (ground) {
      levelShown = true;
    }
    if (levelShown) {
      ++levelFrames;
      EXPECT_TRUE(up.empty()) << "frame " << i;
      EXPECT_LT(countNear(pixels, kBackdrop, 8), int(pixels.size() / 4 / 100))
          << "frame " << i << ": the loading screen is left over the level";
    }
  }
  EXPECT_TRUE(barShown) << "the bar showed the load";
  EXPECT_TRUE(levelShown) << "the level came up";
}

}  // namespace

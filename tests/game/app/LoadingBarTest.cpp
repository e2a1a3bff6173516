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
#include "engine/ui/Text.h"
#include "framework/scenes/LoadingScreen.h"
#include "framework/scenes/SceneManager.h"
#include "support/HeadlessGame.h"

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

}  // namespace

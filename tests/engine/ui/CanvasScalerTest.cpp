/*
 * Checks how the canvas turns a screen size into a scale factor and a size in reference units. The
 * tests resize the screen, then let the canvas recompute, through refresh() or a frame, before
 * reading any result.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

class CanvasScalerTest : public test::UiFixture {};

TEST_F(CanvasScalerTest, CanvasCoversTheScreenInReferenceUnits) {
  struct Case {
    engine::ScreenSize screen;
    // 0 follows the width and 1 the height: a 1080 x 1080 screen gives 1080 / 1080 = 1 or 1080 /
    // 1920 = 0.5625, and 1080 / 0.5625 = 1920 units each way.
    float match;
    float scale;
    engine::Vector2 canvasSize;
  };
  const Case cases[] = {
      {{1080, 1920}, 0.f, 1.f, {1080, 1920}},
      {{540, 960}, 0.f, 0.5f, {1080, 1920}},
      {{540, 960}, 1.f, 0.5f, {1080, 1920}},
      {{1080, 1080}, 0.f, 1.f, {1080, 1080}},
      {{1080, 1080}, 1.f, 0.5625f, {1920, 1920}},
      {{2160, 960}, 0.5f, 1.f, {2160, 960}},  // twice as wide, half as tall: the blend keeps 1
  };
  auto* scaler = canvasObject->getComponent<engine::CanvasScaler>();
  for (const Case& c : cases) {
    engine::Screen::setSize(c.screen);
    scaler->matchWidthOrHeight = c.match;
    canvas->refresh();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvasRect()->rect().width, c.canvasSize.x, 0.05f);
    EXPECT_NEAR(canvasRect()->rect().height, c.canvasSize.y, 0.05f);
    // World units stay screen pixels: the canvas's top right corner is the screen's.
    auto corners = canvasRect()->worldCorners();
    EXPECT_NEAR(corners[2].x, float(c.screen.width), 0.05f);
    EXPECT_NEAR(corners[2].y, float(c.screen.height), 0.05f);
  }
}

TEST_F(CanvasScalerTest, ElementsKeepTheirShareOfTheScreenWhenItShrinks) {
  auto* button = addRect("Button", &canvasObject->transform(), {200, 100}, {0, 0}, {0.5f, 0.f});
  button->setPivot({0.5f, 0.f});
  engine::Screen::setSize({540, 960});
  frames(1);
  auto corners = button->worldCorners();
  // At scale 0.5 the button is 100 pixels wide around x 270, so its left edge is 270 - 50 = 220.
  EXPECT_NEAR(corners[0].x, 220.f, 1e-3f);
  EXPECT_NEAR(corners[0].y, 0.f, 1e-3f);
  EXPECT_NEAR(corners[2].x - corners[0].x, 100.f, 1e-3f);
}

}  // namespace

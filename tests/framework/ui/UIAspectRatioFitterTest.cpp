/*
 * Checks how the fitter resizes a rect to the aspect of its sprite and reports, as a rate per
 * axis, how much of the original size was kept. Objects are switched off, given their image and
 * fitter, then switched on, so the sprite is already in place when the fitter first runs. The
 * second test covers where the image comes from: a button's target graphic serves as well, and
 * with no image the size stays as it was.
 */
#include "framework/ui/UIAspectRatioFitter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/framework/ui/TestSprite.h"

namespace {

using uitest::TestSprite;
using Vorn::UI::UIAspectRatioFitter;

struct UIAspectRatioFitterTest : ::testing::Test {
  engine::GameObject* make(engine::Vector2 size) {
    auto* go = runtime.createObject("Picture", nullptr, std::make_unique<engine::RectTransform>());
    static_cast<engine::RectTransform&>(go->transform()).setSizeDelta(size);
    return go;
  }
  static engine::Vector2 sizeOf(const engine::GameObject* go) {
    return static_cast<const engine::RectTransform&>(go->transform()).sizeDelta();
  }

  engine::SceneRuntime runtime;
};

TEST_F(UIAspectRatioFitterTest, TheRectTakesTheSpritesAspectOnTheLongerSide) {
  struct Case {
    engine::Rect texture;
    engine::Vector2 rect, fitted, rate;
  };
  // The rate is fitted size over original size: a square sprite in 200 x 100 keeps 100 of the
  // width, so x is 100 / 200 = 0.5. A 2:1 sprite in 201 x 100 would ask for a width of 200, but a
  // difference that small leaves the rect alone with a rate of exactly 1. A texture of zero width
  // gives no usable aspect, so that rect is kept too.
  for (const Case& c : {Case{{0, 0, 50, 50}, {200, 100}, {100, 100}, {0.5f, 1}},
                        Case{{0, 0, 50, 50}, {100, 400}, {100, 100}, {1, 0.25f}},
                        Case{{0, 0, 100, 50}, {201, 100}, {201, 100}, {1, 1}},
                        Case{{0, 0, 0, 50}, {200, 100}, {200, 100}, {1, 1}}}) {
    SCOPED_TRACE(::testing::Message() << c.rect.x << "x" << c.rect.y);
    TestSprite sprite(c.texture);
    auto* go = make(c.rect);
    go->setActive(false);
    go->addComponent<engine::Image>()->sprite = &sprite;
    auto fitter = go->addComponent<UIAspectRatioFitter>();
    go->setActive(true);
    EXPECT_EQ(sizeOf(go), c.fitted);
    EXPECT_FLOAT_EQ(fitter->exchangeRate().x, c.rate.x);
    EXPECT_FLOAT_EQ(fitter->exchangeRate().y, c.rate.y);
  }
}

TEST_F(UIAspectRatioFitterTest, AButtonsImageIsUsedAndAMissingImageOnlyWarns) {
  TestSprite sprite({0, 0, 50, 50});
  auto* withButton = make({200, 100});
  withButton->setActive(false);
  // The image sits on a separate object, so the button's target graphic is the link to it; the
  // rect that must change is still the button's own.
  auto picture = make({10, 10})->addComponent<engine::Image>();
  picture->sprite = &sprite;
  withButton->addComponent<engine::Button>()->targetGraphic = picture;
  withButton->addComponent<UIAspectRatioFitter>();
  withButton->setActive(true);
  EXPECT_EQ(sizeOf(withButton), (engine::Vector2{100, 100}));

  engine::Log::Capture log;
  // This object is never switched off, so the warning has to appear as the fitter is added, with
  // no frame run in between.
  auto* bare = make({200, 100});
  bare->addComponent<UIAspectRatioFitter>();
  EXPECT_TRUE(log.contains("[UIAspectRatioFitter::Start] image is not active: Picture"));
  EXPECT_EQ(sizeOf(bare), (engine::Vector2{200, 100}));
}

}  // namespace

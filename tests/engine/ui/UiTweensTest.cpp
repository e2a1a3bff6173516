/*
 * Checks that UI tweens change the property they name and leave its neighbours alone, and that a
 * tween ends with its target. Tests start a tween of one second, advance the world with step, and
 * read the component back. The expected values put one step at a quarter of a second, so step(2)
 * is halfway and step(4) the end.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using UiTweensTest = test::UiFixture;

TEST_F(UiTweensTest, FadesChangeOnlyTheAlpha) {
  engine::RectTransform* panel = addRect("Panel", canvasRect(), {100.f, 100.f});
  auto group = panel->gameObject().addComponent<engine::CanvasGroup>();
  auto image = panel->gameObject().addComponent<engine::Image>();
  image->color = engine::Color{0.2f, 0.4f, 0.6f, 1.f};

  engine::fade(*group, 0.f, 1.f).setEase(engine::Ease::Linear);
  // The cast hands fade the image as a Graphic.
  engine::fade(static_cast<engine::Graphic&>(*image), 0.5f, 1.f).setEase(engine::Ease::Linear);
  step(2);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  // Halfway from 1 to 0.5 is 0.75, while the group, going from 1 to 0, is at 0.5.
  EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
  step(2);
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FLOAT_EQ(image->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 0.2f);
  EXPECT_FLOAT_EQ(image->color.g, 0.4f);
  EXPECT_FLOAT_EQ(image->color.b, 0.6f);
}

TEST_F(UiTweensTest, AnchoredPositionTweensMoveTheirAxesOnly) {
  struct Case {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, so the three tween functions can
    // share one loop.
    engine::Tween (*start)(engine::RectTransform&);
    engine::Vector2 end;
  };
  // The rectangles start at (10, 5), so an x tween must end with y still 5 and a y tween with x
  // still 10.
  const Case cases[] = {
      {"both", [](engine::RectTransform& r) { return engine::anchorPos(r, {40.f, -20.f}, 1.f); }, {40.f, -20.f}},
      {"x", [](engine::RectTransform& r) { return engine::anchorPosX(r, 40.f, 1.f); }, {40.f, 5.f}},
      {"y", [](engine::RectTransform& r) { return engine::anchorPosY(r, -20.f, 1.f); }, {10.f, -20.f}},
  };
  for (const Case& c : cases) {
    engine::RectTransform* rect = addRect(c.name, canvasRect(), {10.f, 10.f}, {10.f, 5.f});
    c.start(*rect);
    step(4);
    EXPECT_NEAR(rect->anchoredPosition().x, c.end.x, 1e-4f) << c.name;
    EXPECT_NEAR(rect->anchoredPosition().y, c.end.y, 1e-4f) << c.name;
  }
}

TEST_F(UiTweensTest, DestroyingTheTargetDropsItsTween) {
  engine::RectTransform* panel = addRect("Panel", canvasRect(), {100.f, 100.f});
  auto group = panel->gameObject().addComponent<engine::CanvasGroup>();
  bool completed = false;
  engine::Tween tween = engine::fade(*group, 0.f, 1.f).onComplete([&] { completed = true; });
  step(1);
  // Destroyed a quarter of the way through; the four steps after it would have finished the tween,
  // so an unset completed shows it was dropped and not run to its end.
  runtime.destroy(&panel->gameObject());
  step(4);
  EXPECT_FALSE(tween.isActive());
  EXPECT_FALSE(completed);
}

}  // namespace

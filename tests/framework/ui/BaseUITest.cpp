/*
 * Checks that a UI element is resized on its first frame by the smaller of the two ratios between
 * the actual screen and 1080 x 1920, and keeps its size when not asked to.
 */
#include "framework/ui/BaseUI.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace {

using Vorn::UI::BaseUI;

struct BaseUITest : ::testing::Test, test::TestWorld {
  // The screen size is shared by the whole process, so the one read at construction is put back.
  ~BaseUITest() override { engine::Screen::setSize(saved); }
  engine::ScreenSize saved = engine::Screen::size();
};

TEST_F(BaseUITest, TheSizeFollowsTheSmallerScreenRatioWhenAsked) {
  struct Case {
    int width, height;
    bool recalculate;
    engine::Vector2 size;
  };
  // At 540 x 1920 the ratios are 0.5 and 1; the smaller turns 200 x 100 into 100 x 50.
  for (const Case& c : {Case{1080, 1920, true, {200.f, 100.f}}, Case{540, 1920, true, {100.f, 50.f}},
                        Case{1080, 960, true, {100.f, 50.f}}, Case{2160, 3840, true, {400.f, 200.f}},
                        Case{540, 1920, false, {200.f, 100.f}}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.recalculate);
    engine::Screen::setSize({c.width, c.height});
    auto* go = makeUi("Money");
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    auto ui = go->addComponent<BaseUI>();
    engine::setField(*ui, "_recalculateAvailable", c.recalculate);
    // The size set after creation but before the first frame is the one scaled.
    rect.setSizeDelta({200.f, 100.f});
    frames(1);
    EXPECT_EQ(rect.sizeDelta(), c.size);
  }
}

}  // namespace

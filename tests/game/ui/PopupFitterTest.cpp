#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/PopupFitter.h"
#include "tests/support/WindowShapeWorld.h"

namespace {

// Each popup open on the game's canvas in every window shape: all its buttons lie wholly on the
// game's screen, so none of them (GOT IT! above all, the only way out of its popup) is cut off.
class PopupFitterTest : public test::WindowShapeWorld {};

TEST_P(PopupFitterTest, EveryPopupsButtonsStayOnScreen) {
  for (const char* path : {"templates/ui/GameSuccessPopup.json", "templates/ui/GameFailurePopup.json",
                           "templates/ui/PausePopup.json", "templates/ui/VideoTutorialPopup.json",
                           "templates/RateUsPopup.json"}) {
    SCOPED_TRACE(path);
    engine::GameObject* canvasObject = makeGameCanvas();
    engine::GameObject* popup = engine::instantiate(assets.load<engine::Template>(path), &canvasObject->transform());
    ASSERT_NE(popup, nullptr);
    // Opened: every part on, as at the end of its show sequence.
    for (engine::Transform* t : popup->getComponentsInChildren<engine::Transform>(true)) t->gameObject().setActive(true);
    frames(1);
    ASSERT_FALSE(popup->getComponentsInChildren<VornCore::PopupFitter>().empty());

    std::vector<engine::Button*> buttons = popup->getComponentsInChildren<engine::Button>();
    ASSERT_FALSE(buttons.empty());
    for (engine::Button* button : buttons) {
      auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
      ASSERT_NE(rect, nullptr);
      for (engine::Vector3 corner : rect->worldCorners()) {
        EXPECT_GE(corner.x, -0.5f) << button->gameObject().name();
        EXPECT_LE(corner.x, float(screen.width) + 0.5f) << button->gameObject().name();
        EXPECT_GE(corner.y, -0.5f) << button->gameObject().name();
        EXPECT_LE(corner.y, float(screen.height) + 0.5f) << button->gameObject().name();
      }
    }
    runtime.destroy(canvasObject);
    frames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, PopupFitterTest, ::testing::ValuesIn(test::kWindowShapes),
                         [](const auto& shape) { return test::shapeName(shape.param); });

}  // namespace

/*
 * Checks that an image that starts as a raycast target stops being one at the item controller's
 * mouse-down event and becomes one again at its mouse-up event.
 */
#include "game/ui/TouchBlockerUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/game/ui/HudFixture.h"

namespace {

class TouchBlockerUITest : public test::HudFixture {};

TEST_F(TouchBlockerUITest, LetsRaysThroughOnlyWhileAToolIsHeld) {
  auto image = makeUi("Blocker")->addComponent<engine::Image>();
  auto blocker = image->gameObject().addComponent<VornCore::TouchBlockerUI>();
  blocker->setImage(image);
  EXPECT_TRUE(image->raycastTarget);
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_FALSE(image->raycastTarget);
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_TRUE(image->raycastTarget);
}

}  // namespace

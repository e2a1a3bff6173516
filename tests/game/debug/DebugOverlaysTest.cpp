/*
 * Tests two debug overlays in a small input world: a display that writes two touch flags of the
 * run state into text fields, and a hand image that follows the mouse. Fields are set by name, and
 * frames are run one at a time, so the texts, positions and scales can be checked at known
 * moments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Text.h"
#include "game/debug/CPIHand.h"
#include "game/debug/GameStateUI.h"
#include "support/InputWorld.h"

namespace {

using E = engine::InputEvent;

class DebugOverlaysTest : public ::testing::Test {
 protected:
  test::InputWorld world{1000.f};
};

TEST_F(DebugOverlaysTest, StateDisplayShowsBothTouchFlagsEveryFrameAndNothingWithoutItsAsset) {
  engine::Text* touch = world.makeUi("Touch")->addComponent<engine::Text>();
  engine::Text* cancel = world.makeUi("Cancel")->addComponent<engine::Text>();
  VornCore::GameStateUI* display = world.runtime.createObject("State")->addComponent<VornCore::GameStateUI>();
  engine::setField(*display, "_touchOverUI", test::TestWorld::refTo(*touch));
  engine::setField(*display, "_overCancelUI", test::TestWorld::refTo(*cancel));
  // A marker text: if the display wrote anything without its asset, this would be gone.
  touch->setText("untouched");
  world.frame();
  EXPECT_EQ(touch->text(), "untouched") << "no run state asset, no writing";

  GameStateSO state;
  engine::setField(*display, "gameStateSO", test::TestWorld::refTo(state));
  state.touchStartOverUIWidget = true;
  world.frame();
  EXPECT_EQ(touch->text(), "Touch Over UI State: True");
  EXPECT_EQ(cancel->text(), "Over Cancel UI State: False");
  // Changed between two frames, so the new text shows that the flag is read again and not kept
  // from the first time.
  state.isOverCancelUIWidget = true;
  world.frame();
  EXPECT_EQ(cancel->text(), "Over Cancel UI State: True");
}

TEST_F(DebugOverlaysTest, HandTrailsTheMouseAtItsTopSpeedAndShrinksWhileHeld) {
  Vorn::UI::CPIHand* hand = world.runtime.createObject("Hand")->addComponent<Vorn::UI::CPIHand>();
  engine::setField(*hand, "maxSpeed", 600.f);  // 10 pixels a frame
  engine::setField(*hand, "scaleOnPress", 0.5f);
  // Window y counts down from the top and screen y up from the bottom, so y 1000 in a window 1000
  // high is screen y 0.
  world.frame({E::mouseMove({100.f, 1000.f})});  // screen (100, 0)
  EXPECT_NEAR(hand->transform().position().x, 10.f, 1e-3f);
  // Nine frames in all, at 600 / 60 = 10 pixels each, make 90.
  for (int i = 0; i < 8; ++i) world.frame();
  EXPECT_NEAR(hand->transform().position().x, 90.f, 1e-3f);
  // The first of these two frames covers the last 10 pixels; the second must leave the hand where
  // it is.
  world.frame();
  world.frame();
  EXPECT_FLOAT_EQ(hand->transform().position().x, 100.f) << "arrives exactly, never overshoots";

  world.frame({E::mouseDown({100.f, 1000.f})});
  for (int i = 0; i < 12; ++i) world.frame();  // 0.2 s, past the 0.15 s tween
  EXPECT_NEAR(hand->transform().localScale().x, 0.5f, 1e-4f);
  world.frame({E::mouseUp({100.f, 1000.f})});
  for (int i = 0; i < 12; ++i) world.frame();  // 0.2 s, past the 0.15 s tween
  EXPECT_NEAR(hand->transform().localScale().x, 1.f, 1e-4f);
}

}  // namespace

/*
 * Checks when letting go of a touch uses the selected drill and when it only cancels. Touches pass
 * through the fixture's input frames, while the two UI conditions are set straight on the shared
 * GameStateSO. The cases cover the minimum hold time, the two UI flags, and presses that overlap a
 * change of selection.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/GameStateSO.h"
#include "game/items/DrillItem.h"
#include "tests/game/items/ItemWorld.h"

namespace {

using itemtest::ItemWorld;

// The release decision through real touches on a selected drill.
struct BaseItemControllerTest : ItemWorld {
  // These initializers run in order, after the ItemWorld base is complete: the platform needs the
  // terrain, and the drill comes from the platform.
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);
  VornCore::ItemPlatform* platform = platformWith({"Drill", "Drill"}, *terrain);
  VornCore::DrillItem* drill = dynamic_cast<VornCore::DrillItem*>(platform->items()[0].get());
  engine::Ref<GameStateSO> state = assets.load<GameStateSO>("data/GameStateSO.json");
  Counter<Vorn::ObjectPayload>* ups = listen(Events::ITEM_CONTROLLER_MOUSE_UP);
  Counter<Vorn::ObjectPayload>* downs = listen(Events::ITEM_CONTROLLER_MOUSE_DOWN);

  void SetUp() override {
    ASSERT_NE(drill, nullptr);
    state->isOverCancelUIWidget = false;
    state->touchStartOverUIWidget = false;
    seconds(0.6f);
  }
  void TearDown() override {
    state->isOverCancelUIWidget = false;
    state->touchStartOverUIWidget = false;
  }
};

TEST_F(BaseItemControllerTest, ReleaseDecisionTable) {
  struct Case {
    const char* name;
    int heldFrames;
    std::function<void(GameStateSO&)> beforeRelease;
    bool used;
  };
  // 59 and 61 frames at 60 per second bracket a minimum hold of about one second. The row that
  // uses the drill stands last because all rows share the same one.
  const Case cases[] = {
      {"held 59 frames, under the minimum", 59, nullptr, false},
      {"over the cancel zone after a long hold", 120, [](GameStateSO& s) { s.isOverCancelUIWidget = true; }, false},
      {"press began over UI", 120, [](GameStateSO& s) { s.touchStartOverUIWidget = true; }, false},
      {"held 61 frames", 61, nullptr, true},
  };
  int expectedUps = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    press({540.f, 600.f});
    // press() has already run one of the held frames, so 59 needs 58 more here.
    frames(c.heldFrames - 1);
    if (c.beforeRelease) c.beforeRelease(*state);
    release();
    EXPECT_EQ(drill->isExecuted(), c.used);
    EXPECT_EQ(ups->count, ++expectedUps) << "the release notice follows a cancel and a use alike";
    EXPECT_FALSE(state->touchStartOverUIWidget);
    // Unlike the touch-start flag checked above, this one is reset by the test, so that it can't
    // cancel the next row.
    state->isOverCancelUIWidget = false;
  }
  EXPECT_EQ(downs->count, 4);
}

TEST_F(BaseItemControllerTest, AFingerAlreadyDownStartsItsPressAtTheFirstHeldFrame) {
  drill->unselect();
  press({540.f, 600.f});
  // Held while unselected: these two seconds must not count towards the 30 frames after select().
  frames(120);
  drill->select();
  frames(30);
  release();
  EXPECT_FALSE(drill->isExecuted()) << "half a second since the selection";
  press({540.f, 600.f});
  drill->unselect();
  frames(2);
  drill->select();
  frames(70);
  release();
  EXPECT_TRUE(drill->isExecuted());
}

// A press cut short by the cancel zone leaves no started press behind: a later finger that is
// already down at selection gets its own hold time.
TEST_F(BaseItemControllerTest, ACancelledPressLeavesNoStalePress) {
  press({540.f, 600.f});
  frames(120);
  state->isOverCancelUIWidget = true;
  release();
  state->isOverCancelUIWidget = false;
  drill->unselect();
  press({540.f, 600.f});
  drill->select();
  // Measured from the cancelled press, the hold would be well over 120 frames and would use the
  // drill; measured from the selection it is far too short.
  frames(12);
  release();
  EXPECT_FALSE(drill->isExecuted());
}

}  // namespace

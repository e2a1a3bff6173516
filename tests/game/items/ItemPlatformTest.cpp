/*
 * Follows an ItemPlatform from its first tool to its last: one tool is selected, up to two wait in
 * slots, and the rest are counted in the chest box. Using the selected tool moves the others
 * forward, and the tests compare the order of raised events, the box count and the new selection
 * after each use. Further tests cover switching with slot 0 and destroying the platform in the
 * middle of a move.
 */
#include <gtest/gtest.h>

#include "game/items/BaseItem.h"
#include "game/items/ItemBox.h"
#include "game/items/ItemSlot.h"
#include "tests/game/items/ItemWorld.h"

namespace {

using itemtest::ItemWorld;
using VornCore::IItem;

struct ItemPlatformTest : ItemWorld {
  DestructibleTerrain* terrain = terraintest::makeTerrain(runtime, 1.f, 10);

  // Uses the selected tool and waits until the next one is selected.
  void useSelected(VornCore::ItemPlatform& platform) {
    // A failed ASSERT returns from this helper only; the calling test carries on.
    IItem* selected = platform.selectedItem();
    ASSERT_NE(selected, nullptr);
    selected->use();
    seconds(0.5f);
  }
};

TEST_F(ItemPlatformTest, FiveToolsOnTwoSlotsShiftEmptyTheChestAndEndOnce) {
  std::vector<std::string> log;
  auto* consumed = listen(Events::ITEM_BOX_CONSUMED);
  listen(Events::LAST_ITEM_LEFT, &log);
  listen(Events::ITEM_SLOTS_ARE_EMPTY, &log);
  listen(Events::ITEM_USED, &log);
  auto* allUsed = listen(Events::ALL_ITEMS_USED);
  auto* platform = platformWith({"Drill", "Drill", "Drill", "Drill", "Drill"}, *terrain);
  // A copy in the original order, so items[i] still means the i-th tool after the platform has
  // moved them along.
  const auto items = platform->items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[4]->name().substr(items[4]->name().size() - 2), "_4");
  VornCore::ItemBox* box = platform->itemBox();
  // Five tools split into one selected, two in slots and two in the box.
  EXPECT_EQ(box->itemCount(), 2);
  EXPECT_EQ(platform->selectedItem(), items[0].get());
  EXPECT_TRUE(items[1]->transform().parent() == &platform->slots()[0]->transform());
  EXPECT_FALSE(items[3]->transform().gameObject().activeSelf());

  struct Step {
    int boxCount;
    int consumedCount;
    std::vector<std::string> events;
  };
  // One row per use of the first four tools. The box refills the slots twice, 2 to 1 to 0, and is
  // consumed at the second use; the third use only shifts the slots, and the fourth moves the last
  // tool out of them.
  const std::vector<Step> steps = {
      {1, 0, {"ITEM_USED"}},
      {0, 1, {"ITEM_USED"}},
      {0, 1, {"ITEM_USED"}},
      {0, 1, {"LAST_ITEM_LEFT", "ITEM_SLOTS_ARE_EMPTY", "ITEM_USED"}},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    log.clear();
    useSelected(*platform);
    EXPECT_EQ(log, steps[i].events);
    EXPECT_EQ(box->itemCount(), steps[i].boxCount);
    EXPECT_EQ(consumed->count, steps[i].consumedCount);
    EXPECT_EQ(platform->selectedItem(), items[i + 1].get());
    // Earlier drills end while tools remain: no failure yet.
    EXPECT_EQ(allUsed->count, 0);
  }
  EXPECT_TRUE(box->isHidden());
  log.clear();
  platform->selectedItem()->use();
  // LAST_ITEM_LEFT is absent this time, since no tool remains to be selected.
  EXPECT_EQ(log, (std::vector<std::string>{"ITEM_SLOTS_ARE_EMPTY", "ITEM_USED"}));
  EXPECT_EQ(platform->selectedItem(), nullptr);
  // Gives the drills time to finish, because ALL_ITEMS_USED waits for their end and not for the
  // last use.
  seconds(3.f);
  EXPECT_EQ(allUsed->count, 1);
}

TEST_F(ItemPlatformTest, OneAndTwoToolsRaiseOnlyWhatApplies) {
  struct Case {
    std::vector<std::string> tools;
    std::vector<std::string> firstUse;
  };
  const std::vector<Case> cases = {
      {{"Drill"}, {"ITEM_SLOTS_ARE_EMPTY", "ITEM_USED"}},
      {{"Drill", "Drill"}, {"LAST_ITEM_LEFT", "ITEM_SLOTS_ARE_EMPTY", "ITEM_USED"}},
  };
  std::vector<std::string> log;
  listen(Events::LAST_ITEM_LEFT, &log);
  listen(Events::ITEM_SLOTS_ARE_EMPTY, &log);
  listen(Events::ITEM_USED, &log);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tools.size());
    auto* platform = platformWith(c.tools, *terrain);
    // With at most two tools nothing is left over for the box.
    EXPECT_TRUE(platform->itemBox()->isHidden());
    EXPECT_FALSE(platform->slots()[1]->hasItem());
    log.clear();
    useSelected(*platform);
    EXPECT_EQ(log, c.firstUse);
  }
}

TEST_F(ItemPlatformTest, SwitchSwapsWithSlotZeroPlaysOnceAndNeedsTwoTools) {
  auto* platform = platformWith({"Drill", "Drill", "Drill"}, *terrain);
  const auto items = platform->items();
  raise(Events::SWITCH_ITEM_UI_CLICKED);
  EXPECT_TRUE(platform->isAnimationActive());
  EXPECT_FALSE(items[0]->isSelected());
  raise(Events::SWITCH_ITEM_UI_CLICKED);  // ignored while the swap runs
  // 27 frames, enough for the swap to end. Had the second click counted, the first tool could be
  // back in front.
  seconds(0.45f);
  EXPECT_FALSE(platform->isAnimationActive());
  EXPECT_EQ(platform->selectedItem(), items[1].get());
  // Only the first two stack entries trade places; the former selection now waits in slot 0.
  EXPECT_EQ(platform->itemsInStack()[0].get(), items[1].get());
  EXPECT_EQ(platform->itemsInStack()[1].get(), items[0].get());
  EXPECT_EQ(platform->slots()[0]->bringItem(), items[0].get());

  // With nothing in slot 0 a switch would leave the selected slot empty for good.
  auto* single = platformWith({"Drill"}, *terrain);
  raise(Events::SWITCH_ITEM_UI_CLICKED);
  EXPECT_FALSE(single->isAnimationActive());
  EXPECT_EQ(single->selectedItem(), single->items()[0].get());
}

TEST_F(ItemPlatformTest, DestroyingThePartWhileASlotArrivesSelectsNothing) {
  auto* platform = platformWith({"Drill", "Drill", "Drill"}, *terrain);
  IItem* next = platform->items()[1].get();
  platform->selectedItem()->use();
  // Two frames in, the next tool is still on its way, so the platform is destroyed during the
  // move.
  frames(2);
  EXPECT_FALSE(next->isSelected());
  runtime.destroyImmediate(&platform->gameObject());
  // Runs well past the time of arrival. The test passes if nothing left over from the move fails
  // on the destroyed objects.
  frames(40);
  SUCCEED();
}

}  // namespace

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "framework/events/Dispatcher.h"
#include "game/data/GameStateSO.h"
#include "game/events/Events.h"
#include "game/items/IItem.h"
#include "game/items/ItemPlatform.h"
#include "game/ui/CancelUI.h"
#include "support/HeadlessGame.h"
#include "support/SavedProgress.h"

namespace {

int used = 0;
int pressed = 0;
int entered = 0;
int completed = 0;
void onUsed(engine::Object*, Vorn::Event<engine::Ref<VornCore::IItem>>&) { ++used; }
void onPressed(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++pressed; }
void onEntered(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++entered; }
void onCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++completed; }

// Level 1 played from the main menu by tests/data/ui/CancelThenUse.txt: the drill dragged onto
// the game canvas's cancel zone and let go there, a press on the zone's spot with no tool held,
// then the drill dragged up and let go over the field.
TEST(CancelZonePlay, AToolLetGoOnTheZoneIsCancelledAndLetGoOverTheFieldIsUsed) {
  used = pressed = entered = completed = 0;
  test::HeadlessGame game("Start", DIGFALL_TEST_DATA_DIR "/ui/CancelThenUse.txt", [](const test::TempFolder& data) {
    ASSERT_TRUE(test::writeProgress(data, 1, 2));
  });
  ASSERT_TRUE(game.started());
  Vorn::Dispatcher* dispatcher = Vorn::Dispatcher::instance();
  ASSERT_NE(dispatcher, nullptr);
  dispatcher->add<engine::Ref<VornCore::IItem>>(Events::ITEM_USED.name,
                                                Vorn::EventHandler<engine::Ref<VornCore::IItem>>(&onUsed));
  using Handler = Vorn::EventHandler<Vorn::ObjectPayload>;
  dispatcher->add<Vorn::ObjectPayload>(Events::ITEM_CONTROLLER_MOUSE_DOWN.name, Handler(&onPressed));
  dispatcher->add<Vorn::ObjectPayload>(Events::CANCEL_ITEM_UI_POINTER_ENTER.name, Handler(&onEntered));
  dispatcher->add<Vorn::ObjectPayload>(Events::LEVEL_COMPLETED.name, Handler(&onCompleted));

  game.runFrames(399);
  auto* platform = game.runtime().findObjectOfType<VornCore::ItemPlatform>();
  auto* zone = game.runtime().findObjectOfType<VornCore::CancelUI>();
  ASSERT_NE(platform, nullptr) << "level 1 is not playing by the script's first drag";
  ASSERT_NE(zone, nullptr) << "the game canvas has no cancel zone";
  auto* zoneImage = zone->gameObject().getComponent<engine::Image>();
  ASSERT_NE(zoneImage, nullptr);
  EXPECT_FALSE(zoneImage->enabled()) << "hidden while no tool is held";
  const std::size_t tools = platform->itemsInStack().size();
  ASSERT_GE(tools, 1u);
  auto* state = game.app().assets().load<GameStateSO>("data/GameStateSO.json").get();

  game.runFrames(75);  // pressed, dragged down onto the zone and held there
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(zoneImage->enabled()) << "shown while the tool is held";
  EXPECT_GE(entered, 1) << "the pointer reached the zone through the touch blocker";
  EXPECT_TRUE(state->isOverCancelUIWidget);

  game.runFrames(10);  // let go on the zone
  EXPECT_EQ(used, 0) << "a tool let go on the cancel zone is not used";
  EXPECT_EQ(platform->itemsInStack().size(), tools);
  EXPECT_FALSE(zoneImage->enabled());
  EXPECT_FALSE(state->isOverCancelUIWidget);

  game.runFrames(125);  // a press held on the zone's spot while no tool is held
  EXPECT_EQ(pressed, 1) << "the touch blocker catches a press where the zone appears";
  EXPECT_EQ(used, 0);
  EXPECT_EQ(platform->itemsInStack().size(), tools);

  game.runFrames(135);  // dragged up and let go over the field
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(used, 1) << "the same tool, let go over the field, is used";
  for (int i = 0; i < 3600 && completed == 0; ++i) game.runFrames(1);
  EXPECT_EQ(completed, 1) << "the used drill still finishes the level";
}

}  // namespace

/*
 * Checks a cancel zone that is shown while a tool is held and tells the game state whether the
 * pointer is over it. Tests raise the item controller's mouse events through the dispatcher and
 * call the zone's pointer methods directly, then read the image, its scale, the state flag and the
 * events sent back. A listener object records those events by name in a list shared by the whole
 * file, so their order can be compared.
 */
#include "game/ui/CancelUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/data/GameStateSO.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using VornCore::CancelUI;

// At file scope because the handler is a plain function with no fixture to write to; the
// constructor empties it so that no names carry over from an earlier test.
std::vector<std::string> heard;
void onCancelEvent(engine::Object*, Vorn::Event<Vorn::ObjectPayload>& event) {
  EXPECT_NE(dynamic_cast<CancelUI*>(event.data().get()), nullptr) << "the payload is the zone";
  heard.emplace_back(event.eventName());
}

class CancelUITest : public test::HudFixture {
 protected:
  CancelUITest() {
    heard.clear();
    engine::GameObject* listener = runtime.createObject("Bomb");
    for (auto key : {Events::CANCEL_ITEM_UI_POINTER_ENTER, Events::CANCEL_ITEM_UI_POINTER_EXIT,
                     Events::CANCEL_SELECTED_ITEM_REQUEST})
      Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(key, listener,
                                                             Vorn::EventHandler<Vorn::ObjectPayload>(&onCancelEvent));
    engine::GameObject* object = makeUi("CancelZone");
    // A scale other than 1 shows that the zone grows back to the size it was given and not to a
    // fixed 1.
    object->transform().setLocalScale({2.f, 2.f, 2.f});
    image = object->addComponent<engine::Image>();
    zone = object->addComponent<CancelUI>();
    zone->setGameState(&state);
    frames(1);
  }

  float scale() const { return image->transform().localScale().x; }

  GameStateSO state;
  engine::Image* image = nullptr;
  CancelUI* zone = nullptr;
  engine::PointerEventData pointer;
};

TEST_F(CancelUITest, HiddenUntilAToolIsHeldThenGrowsToItsSceneScale) {
  EXPECT_FALSE(image->enabled());
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(scale(), 0.f);
  seconds(0.25f);
  EXPECT_FLOAT_EQ(scale(), 2.f);
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_FALSE(image->enabled());
}

TEST_F(CancelUITest, ASecondPressRestartsTheShowFromZero) {
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  seconds(0.1f);
  float midway = scale();
  ASSERT_GT(midway, 0.f);
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_EQ(scale(), 0.f);
  seconds(0.1f);
  EXPECT_FLOAT_EQ(scale(), midway) << "the same curve again from zero";
  // Makes 0.25 s since the second press, the same time the first test allows for a full show.
  seconds(0.15f);
  EXPECT_FLOAT_EQ(scale(), 2.f);
}

TEST_F(CancelUITest, PointerOverTheZoneMarksTheGameStateUntilReleaseOrExit) {
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  zone->onPointerEnter(pointer);
  EXPECT_TRUE(zone->isMouseOver());
  EXPECT_TRUE(state.isOverCancelUIWidget);
  zone->onPointerExit(pointer);
  EXPECT_FALSE(state.isOverCancelUIWidget);
  zone->onPointerEnter(pointer);
  // Release clears both flags but sends no exit event: the list below holds a single exit, from
  // the explicit onPointerExit above.
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_FALSE(zone->isMouseOver());
  EXPECT_FALSE(state.isOverCancelUIWidget);
  zone->cancelSelectedItem();
  EXPECT_EQ(heard, (std::vector<std::string>{"CANCEL_ITEM_UI_POINTER_ENTER", "CANCEL_ITEM_UI_POINTER_EXIT",
                                             "CANCEL_ITEM_UI_POINTER_ENTER", "CANCEL_SELECTED_ITEM_REQUEST"}));
}

TEST_F(CancelUITest, ACompletedPartHidesTheZoneAndClearsTheOverZoneFlag) {
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  zone->onPointerEnter(pointer);
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(state.isOverCancelUIWidget) << "a hidden zone must not cancel the next tool";
}

}  // namespace

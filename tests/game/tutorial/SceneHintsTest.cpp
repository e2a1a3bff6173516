/*
 * Checks that a level's arrow and text hints stay until a tool is used, then go, the arrow at once
 * and the text after a half-second fade. The fixture builds both hints and raises the event they
 * listen for; the tests then step the clock and look at the text's alpha and at whether the
 * objects still exist.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Text.h"
#include "game/events/Events.h"
#include "game/items/IItem.h"
#include "game/tutorial/ArrowSceneTutorial.h"
#include "game/tutorial/SceneTutorialText.h"
#include "tests/game/ui/HudFixture.h"

namespace {

// A level's arrow and text hints, as a level part holds them.
class SceneHintsTest : public test::HudFixture {
 protected:
  SceneHintsTest() {
    arrowObject = runtime.createObject("Arrow");
    arrowObject->addComponent<VornCore::ArrowSceneTutorial>();
    textObject = runtime.createObject("HintText");
    text = makeUi("Label", &textObject->transform())->addComponent<engine::Text>();
    text->color = {0.2f, 0.4f, 0.6f, 0.8f};
    textObject->setActive(false);
    hint = textObject->addComponent<VornCore::SceneTutorialText>();
    engine::setField(*hint, "_text", refTo(*text));
    textObject->setActive(true);
    frames(1);
  }

  // The item reference is empty: the event alone is enough to remove the hints.
  void useTool() { raise(Events::ITEM_USED, engine::Ref<VornCore::IItem>()); }

  engine::GameObject* arrowObject = nullptr;
  engine::GameObject* textObject = nullptr;
  engine::Text* text = nullptr;
  VornCore::SceneTutorialText* hint = nullptr;
};

TEST_F(SceneHintsTest, StayUntilTheFirstToolUse) {
  seconds(5.f);
  EXPECT_FALSE(arrowObject->isDestroyed());
  EXPECT_FALSE(textObject->isDestroyed());
  EXPECT_FLOAT_EQ(text->color.a, 0.8f);
}

TEST_F(SceneHintsTest, TheFirstToolUseRemovesTheArrowAtOnceAndTheTextHalfASecondLater) {
  // These references turn false once their object is destroyed, so they can still be tested
  // afterwards.
  engine::Ref<engine::GameObject> arrow(arrowObject);
  engine::Ref<engine::GameObject> textHint(textObject);
  useTool();
  EXPECT_FALSE(arrow) << "the arrow goes at once";
  seconds(0.25f);
  ASSERT_TRUE(textHint);
  EXPECT_LT(text->color.a, 0.8f);
  EXPECT_GT(text->color.a, 0.f);
  EXPECT_FLOAT_EQ(text->color.r, 0.2f) << "only the alpha fades";
  useTool();  // a second tool use does not stretch the fade
  seconds(0.2f);
  EXPECT_TRUE(textHint);
  seconds(0.1f);  // 0.55 s after the first use
  // A fade restarted by the second use at 0.25 s would last until 0.75 s, so the text being gone
  // at 0.55 s shows that the first one ran on.
  EXPECT_FALSE(textHint);
}

TEST_F(SceneHintsTest, DestroyingTheTextHintStopsItsFade) {
  engine::Ref<engine::GameObject> textHint(textObject);
  useTool();
  // Two frames get the fade under way, so the object is destroyed with its tween still running.
  frames(2);
  runtime.destroy(textObject);
  seconds(1.f);  // the dropped tween's completion never reaches the freed hint
  EXPECT_FALSE(textHint);
}

TEST_F(SceneHintsTest, AnimateAlphaTweensToTheGivenAlphaAndReports) {
  bool done = false;
  hint->animateAlpha(0.3f, 0.5f, [&done] { done = true; });
  seconds(0.55f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(text->color.a, 0.3f);
  // Removing the object belongs to the tool-use path; a plain alpha tween only calls its callback.
  EXPECT_FALSE(textObject->isDestroyed());
}

}  // namespace

/*
 * Drives three tutorial hints through queued input and a frame clock and checks when they show,
 * move, fade and close. The shared fixture queues mouse events and runs frames; two derived
 * fixtures build a small UI tree, set the hint's fields by name while its object is off, then
 * switch it on. Time is counted in frames at 60 a second, so the taps, two frames each, use up
 * part of the time windows under test. The last test builds its own world and needs no input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ScopedBinding.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/JoystickTutorial.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/UITutorial.h"
#include "tests/support/TestWorld.h"

namespace {

// The hints read the bound input; each frame a press or a release can be queued first.
struct HandHintsTest : ::testing::Test, test::TestWorld {
  void press() { input.queue(engine::InputEvent::mouseDown({500, 500})); }
  void release() { input.queue(engine::InputEvent::mouseUp({500, 500})); }
  // One frame with the queued input; input is read before the components update.
  void frame() {
    input.beginFrame();
    frames(1);
  }
  void tap() {
    press();
    frame();
    release();
    frame();
  }
  // Adding 0.5 rounds to the nearest frame, so 0.55 s gives 33 frames even if the float product
  // falls just under 33.
  void idle(float s) {
    for (int i = 0, n = int(s * 60.f + 0.5f); i < n; ++i) frame();
  }

  engine::Input input;
  // Declared after input, so it is destroyed first and the binding does not outlive the object it
  // points to.
  engine::ScopedBinding<engine::Input> binding{&input};
};

struct UITutorialTest : HandHintsTest {
  UITutorialTest() {
    engine::GameObject* object = makeUi("Hint");
    static_cast<engine::RectTransform&>(object->transform()).setSizeDelta({400.f, 200.f});
    group = object->addComponent<engine::CanvasGroup>();
    hand = makeUi("Hand", &object->transform());
    hand->transform().setLocalPosition({10.f, 20.f, 0.f});
    // The hint is added and wired while its object is off, so its references are in place before
    // activation starts it.
    object->setActive(false);
    hint = object->addComponent<UITutorial>();
    engine::setField(*hint, "_canvasGroup", refTo(*group));
    engine::setField(*hint, "_handImage", refTo(hand->transform()));
    object->setActive(true);
    frame();
  }

  engine::CanvasGroup* group = nullptr;
  engine::GameObject* hand = nullptr;
  UITutorial* hint = nullptr;
};

TEST_F(UITutorialTest, SwingsAcrossItsRectangleUntilThePressFadesIt) {
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 240; ++i) {
    frame();
    lowest = std::min(lowest, hand->transform().localPosition().x);
    highest = std::max(highest, hand->transform().localPosition().x);
    EXPECT_FLOAT_EQ(hand->transform().localPosition().y, 20.f);
  }
  // The swing is centred on the hand's starting x of 10 and reaches 0.4 of the 400 width to each
  // side, from -150 to 170. The slack of 2 allows for frames that miss the exact turning point.
  EXPECT_NEAR(highest, 10.f + 400.f * 0.4f, 2.f);
  EXPECT_NEAR(lowest, 10.f - 400.f * 0.4f, 2.f);

  tap();
  EXPECT_TRUE(hint->touched());
  EXPECT_TRUE(hint->isAvailable()) << "it swings on while it fades";
  idle(0.55f);
  EXPECT_FLOAT_EQ(group->alpha, 0.f);
  EXPECT_FALSE(hint->isAvailable());
  float x = hand->transform().localPosition().x;
  idle(0.5f);
  EXPECT_FLOAT_EQ(hand->transform().localPosition().x, x) << "a faded hint stops swinging";
}

TEST_F(UITutorialTest, AResetBringsItBackAndIgnoresItsOwnPress) {
  tap();
  idle(0.6f);
  press();
  // The steps of frame() are written out because reset() has to fall between reading the input and
  // updating the components: the hint then meets the press in the same frame it was reset.
  input.beginFrame();
  hint->reset();  // as if this press brought the hint back
  frames(1);
  release();
  frame();
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_FALSE(hint->touched());
  idle(0.2f);
  tap();
  EXPECT_TRUE(hint->touched()) << "after the threshold a press fades it again";
}

struct JoystickTutorialTest : HandHintsTest {
  JoystickTutorialTest() {
    engine::GameObject* object = makeUi("Joystick");
    group = object->addComponent<engine::CanvasGroup>();
    engine::GameObject* background = makeUi("Background", &object->transform());
    static_cast<engine::RectTransform&>(background->transform()).setSizeDelta({300.f, 200.f});
    hand = makeUi("Hand", &background->transform());
    object->setActive(false);
    hint = object->addComponent<JoystickTutorial>();
    engine::setField(*hint, "canvasGroup", refTo(*group));
    engine::setField(*hint, "background", refTo(background->transform()));
    engine::setField(*hint, "hand", refTo(hand->transform()));
    engine::setField(*hint, "minShowDuration", 1.f);
    engine::setField(*hint, "handSpeed", 2.f);
    engine::setField(*hint, "handMovementArea", 1.f);
    object->setActive(true);  // its creation switches it off again
  }

  engine::CanvasGroup* group = nullptr;
  engine::GameObject* hand = nullptr;
  JoystickTutorial* hint = nullptr;
};

TEST_F(JoystickTutorialTest, IgnoresTouchesWhileFadingInAndForItsMinimumTime) {
  EXPECT_FALSE(hint->gameObject().activeSelf());
  EXPECT_EQ(hint->state(), JoystickTutorialState::CLOSED);
  hint->show();
  tap();  // during the fade-in
  idle(0.4f);
  EXPECT_EQ(hint->state(), JoystickTutorialState::ACTIVE);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  // Together with the first tap and the 0.4 s, this puts the next tap 56 frames, about 0.93 s,
  // after show(). That is inside the one-second minimum whenever the fade ended.
  idle(0.5f);
  tap();  // within minShowDuration of the fade's end
  idle(0.4f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  // The hand may move half of the 300 by 200 background to each side of its centre.
  EXPECT_LE(std::abs(hand->transform().localPosition().x), 150.f);
  EXPECT_LE(std::abs(hand->transform().localPosition().y), 100.f);
  // The last tap comes 100 frames, about 1.67 s, after show(), late enough to be accepted and
  // close the hint.
  idle(0.3f);
  tap();
  idle(0.4f);
  EXPECT_EQ(hint->state(), JoystickTutorialState::CLOSED);
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

TEST(TutorialHand, IsMirroredOnTheRightHalfOfTheScreen) {
  test::TestWorld world;
  engine::Screen::setSize({1080, 1920});
  engine::GameObject* object = world.makeUi("TutorialHand");
  engine::GameObject* hand = world.makeUi("Hand", &object->transform());
  object->setActive(false);
  TutorialHand* tutorialHand = object->addComponent<TutorialHand>();
  engine::setField(*tutorialHand, "_handRT", test::TestWorld::refTo(hand->transform()));
  object->setActive(true);
  struct Case {
    float x;
    float scaleX;
  };
  // The middle of the screen is at 540: 810 lies to the right and flips the hand with an x scale
  // of -1, while 270 lies to the left and keeps 1.
  for (Case c : {Case{0.75f * 1080.f, -1.f}, Case{0.25f * 1080.f, 1.f}}) {
    tutorialHand->show({c.x, 600.f, 0.f});
    EXPECT_FLOAT_EQ(hand->transform().localScale().x, c.scaleX) << c.x;
    EXPECT_FLOAT_EQ(hand->transform().localScale().y, 1.f);
  }
  tutorialHand->hide();
  EXPECT_FALSE(object->activeSelf());
}

}  // namespace

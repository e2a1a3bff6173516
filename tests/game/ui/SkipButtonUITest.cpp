/*
 * Steps time and sends pointer clicks to a skip button while a listener component counts the skips
 * it is told of. The fixture wires button, skip component and listener before each test, and the
 * tests then cover the delayed show, clicks in the enabled and disabled states, and destruction
 * during the wait.
 */
#include "game/ui/SkipButtonUI.h"

#include "engine/time/Time.h"
#include "tests/game/ui/ButtonFixture.h"

namespace uitest {
namespace {

using VornCore::SkipButtonUI;

struct SkipListener : engine::Component, VornCore::SkipButtonDelegate {
  void onSkipButtonClick(SkipButtonUI&) override { ++skips; }
  int skips = 0;
};

struct SkipButtonUITest : UiFixture {
  SkipButtonUITest() {
    auto* go = makeUi("Skip");
    button = go->addComponent<engine::Button>();
    skip = go->addComponent<SkipButtonUI>();
    listener = runtime.createObject("Listener")->addComponent<SkipListener>();
    skip->initialize(listener);
  }
  // The time scale is global, so a test that stops it must not leave it stopped for the next one.
  ~SkipButtonUITest() override { engine::Time::setTimeScale(1.f); }

  engine::Button* button = nullptr;
  SkipButtonUI* skip = nullptr;
  SkipListener* listener = nullptr;
};

TEST_F(SkipButtonUITest, ShowWithDelayHidesThenShowsAfterTwoRealSeconds) {
  // Scaled time now stands still, so the wait can only end by unscaled time: 1.9 s is too early,
  // 2.1 s is past it.
  engine::Time::setTimeScale(0.f);
  int shown = 0;
  skip->showWithDelay([&] { ++shown; });
  EXPECT_FALSE(skip->gameObject().activeSelf());
  seconds(1.9f);
  EXPECT_FALSE(skip->gameObject().activeSelf());
  EXPECT_EQ(shown, 0);
  seconds(0.2f);
  EXPECT_TRUE(skip->gameObject().activeSelf());
  EXPECT_EQ(shown, 1);
}

TEST_F(SkipButtonUITest, ClicksReachTheDelegateWhileEnabled) {
  engine::PointerEventData data;
  button->onPointerClick(data);
  EXPECT_EQ(listener->skips, 1);
  skip->setEnabled(false);
  button->onPointerClick(data);
  EXPECT_EQ(listener->skips, 1);
}

TEST_F(SkipButtonUITest, AButtonDestroyedWhileWaitingIsNeverShown) {
  int shown = 0;
  skip->showWithDelay([&] { ++shown; });
  runtime.destroy(&skip->gameObject());
  seconds(2.5f);
  EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace uitest

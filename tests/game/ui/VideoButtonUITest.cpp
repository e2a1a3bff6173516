/*
 * Presses a video button in each of its modes and checks when the delegate hears of it, which
 * price elements the status shows and whether a click reaches the parent. The make helper builds a
 * panel with a click counter, places the video button with its label, icons and inner button
 * beneath it, and attaches a fresh listener. Tests then send pointer events to the component or
 * the inner button and step time past the bounce.
 */
#include "game/ui/VideoButtonUI.h"

#include "engine/serial/FieldAccess.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/Helper.h"
#include "tests/game/ui/ButtonFixture.h"

namespace uitest {
namespace {

using VornCore::VideoButtonUI;
using VornCore::VideoStatus;

struct VideoListener : engine::Component, VornCore::VideoButtonDelegate {
  void onVideoButtonClick(VideoButtonUI&) override { ++presses; }
  int presses = 0;
};

// Takes the clicks a video button passes up.
struct ParentClicks : engine::Component, engine::IPointerClickHandler {
  void onPointerClick(engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

struct VideoButtonUITest : ButtonFixture {
  VideoButtonUI* make(bool useAsButton, bool useInstantClick) {
    auto* root = makeUi("Panel");
    parent = root->addComponent<ParentClicks>();
    auto* go = makeUi("Video", &root->transform());
    // Held inactive until the fields below are set, so that the component is first activated with
    // its mode and references in place.
    go->setActive(false);
    button = makeUi("Button", &go->transform())->addComponent<engine::Button>();
    free = makeUi("Free", &go->transform())->addComponent<engine::Text>();
    cost = makeUi("Cost", &go->transform())->addComponent<engine::Text>();
    play = makeUi("Play", &go->transform())->addComponent<engine::Image>();
    money = makeUi("Money", &go->transform())->addComponent<engine::Image>();
    auto video = go->addComponent<VideoButtonUI>();
    engine::setField(*video, "_useAsButton", useAsButton);
    engine::setField(*video, "_useInstantClick", useInstantClick);
    engine::setField(*video, "_freeConstText", refTo(*free));
    engine::setField(*video, "_costText", refTo(*cost));
    engine::setField(*video, "_videoPlayIcon", refTo(*play));
    engine::setField(*video, "_moneyIcon", refTo(*money));
    go->setActive(true);
    listener = runtime.createObject("Listener")->addComponent<VideoListener>();
    video->initialize(listener);
    return video;
  }
  static bool shown(const engine::Component* c) { return c->gameObject().activeSelf(); }

  // These point into the latest object built by make, so in a loop each case starts with its own
  // counters at zero.
  ParentClicks* parent = nullptr;
  engine::Button* button = nullptr;
  engine::Text *free = nullptr, *cost = nullptr;
  engine::Image *play = nullptr, *money = nullptr;
  VideoListener* listener = nullptr;
};

TEST_F(VideoButtonUITest, PressesReachTheDelegateAtOnceOrAfterTheBounce) {
  struct Case {
    bool useAsButton, instant;
    int atDown, atClick, afterBounce;
  };
  // The counts are running totals. As a button without instant click, the press is reported only
  // after the bounce; with it, the pointer going down reports one and the click a second. When not
  // used as a button, going down reports nothing and the click reports at once, whichever way the
  // instant flag is set.
  for (const Case& c : {Case{true, false, 0, 0, 1}, Case{true, true, 1, 2, 2}, Case{false, false, 0, 1, 1},
                        Case{false, true, 0, 1, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.useAsButton << c.instant);
    VideoButtonUI* video = make(c.useAsButton, c.instant);
    engine::PointerEventData pointer;
    video->onPointerDown(pointer);
    EXPECT_EQ(listener->presses, c.atDown);
    // An instant press has made the button non-interactable already.
    button->setInteractable(true);
    click(*button);
    // The click itself must lock the button in all four modes, including those that reported it at
    // once.
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(listener->presses, c.atClick);
    seconds(0.3f);
    EXPECT_EQ(listener->presses, c.afterBounce);
    // The bounce has to end at the exact original scale, or repeated presses would slowly change
    // the button's size.
    EXPECT_EQ(video->transform().localScale(), engine::Vector3::one());
  }
}

TEST_F(VideoButtonUITest, TheStatusPicksWhichPriceIsShown) {
  VideoButtonUI* video = make(true, false);
  video->updateData(2500.f, VideoStatus::SoftCurrency);
  EXPECT_TRUE(button->interactable());
  // The expected text comes from the helper, so this checks that the cost is abbreviated without
  // fixing the format here.
  EXPECT_EQ(cost->text(), Vorn::Utility::Helper::AbbreviateNumber(2500.f, true));
  EXPECT_TRUE(shown(cost) && shown(money));
  EXPECT_FALSE(shown(free) || shown(play));
  video->updateDataAdsOnly();
  EXPECT_EQ(video->status(), VideoStatus::Ads);
  EXPECT_TRUE(shown(free) && shown(play));
  EXPECT_FALSE(shown(cost) || shown(money));
  video->setStatus(VideoStatus::Deactive);
  EXPECT_EQ(video->status(), VideoStatus::Deactive);
  EXPECT_TRUE(shown(free) && shown(play));
}

TEST_F(VideoButtonUITest, AsAPlainLabelItPassesClicksToItsParents) {
  for (bool useAsButton : {false, true}) {
    SCOPED_TRACE(useAsButton);
    VideoButtonUI* video = make(useAsButton, false);
    engine::PointerEventData pointer;
    // Sent to the component and not to the inner button, so the parent's count shows only what the
    // component passes on.
    video->onPointerClick(pointer);
    EXPECT_EQ(parent->clicks, useAsButton ? 0 : 1);
  }
}

}  // namespace
}  // namespace uitest

/*
 * Drives the HUD's shake and switch buttons with direct clicks, raised game events and simulated
 * time, then checks what the widgets show and which events they send out. A common base fixture
 * registers handlers that write to file-level records and points a LevelManager at a DataSO the
 * fixture owns. The derived fixtures choose the level through that data, build the widget on an
 * inactive object, fill its serialized fields, activate it, run a frame and raise LEVEL_LOADED.
 * Tests take over from there, so the level has to be settled before the build helper raises its
 * event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataSO.h"
#include "game/level/LevelManager.h"
#include "game/ui/RotaterUI.h"
#include "game/ui/ShakeBallsUI.h"
#include "game/ui/SwitchItemUI.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using VornCore::ShakeBallsUI;
using VornCore::SwitchItemUI;


// The handlers are plain functions with no fixture to write to, so their records live at file
// level. The fixture's constructor resets both, which keeps clicks of one test out of the next.
std::vector<ShakeType> shakes;
int switchClicks = 0;
void onShake(engine::Object*, Vorn::Event<ShakeType>& e) { shakes.push_back(e.data()); }
void onSwitch(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { ++switchClicks; }

class HudButtonsTest : public test::HudFixture {
 protected:
  HudButtonsTest() {
    shakes.clear();
    switchClicks = 0;
    engine::GameObject* listener = runtime.createObject("Listener");
    Vorn::Dispatcher::instance()->add<ShakeType>(Events::SHAKE_BALLS, listener,
                                                 Vorn::EventHandler<ShakeType>(&onShake));
    Vorn::Dispatcher::instance()->add<Vorn::ObjectPayload>(Events::SWITCH_ITEM_UI_CLICKED, listener,
                                                           Vorn::EventHandler<Vorn::ObjectPayload>(&onSwitch));
    // The manager holds a reference to the fixture's data rather than a level number, so the build
    // helpers can still choose the level after this constructor has run.
    auto levels = runtime.createObject("LevelManager")->addComponent<LevelManager>();
    engine::setField(*levels, "_dataSO", refTo(data));
  }
  // Calls the handler directly, with no raycast in between. A click therefore arrives even when
  // the widget is hidden or cooling down, and ignoring it is up to the widget, which is what the
  // tests check.
  static void click(engine::Button* button) {
    engine::PointerEventData pointer;
    button->onPointerClick(pointer);
  }
  engine::CanvasGroup* hintObject(const char* name) {
    auto hint = makeUi(name)->addComponent<engine::CanvasGroup>();
    hints.push_back(hint);
    return hint;
  }
  // Looks for any CanvasGroup in the runtime, so the answer stands for the hint as long as no
  // other object in these fixtures carries that component.
  bool hintAlive() { return runtime.findObjectOfType<engine::CanvasGroup>(true) != nullptr; }

  DataSO data;
  std::vector<engine::CanvasGroup*> hints;
};

class ShakeBallsUITest : public HudButtonsTest {
 protected:
  // Writes the level before LEVEL_LOADED goes out, because the tests read the result of the level
  // gate as soon as this returns. A second call overwrites the fixture's pointers, so they refer
  // to the newest widget.
  ShakeBallsUI* makeShake(int level) {
    data.level = level;
    hint = hintObject("ShakeHint");
    engine::GameObject* o = makeUi("Shake");
    image = o->addComponent<engine::Image>();
    button = o->addComponent<engine::Button>();
    progress = makeUi("Progress", &o->transform())->addComponent<engine::Image>();
    label = makeUi("Seconds", &o->transform())->addComponent<engine::Text>();
    // Fields first, as the scene loader sets them before the creation hook.
    o->setActive(false);
    auto shake = o->addComponent<ShakeBallsUI>();
    engine::setField(*shake, "_hintPopupCanvasGroup", refTo(*hint));
    engine::setField(*shake, "_progress", refTo(*progress));
    engine::setField(*shake, "_progressText", refTo(*label));
    engine::setField(*shake, "_sprite", refTo(cooling));
    // The enum field is set by its number; the click test expects 2 to arrive in the event as
    // ShakeType::Mid.
    engine::setField(*shake, "_shakeType", 2);
    o->setActive(true);
    frames(1);
    raise(Events::LEVEL_LOADED);
    return shake;
  }

  engine::CanvasGroup* hint = nullptr;
  engine::Image* image = nullptr;
  engine::Image* progress = nullptr;
  engine::Text* label = nullptr;
  engine::Button* button = nullptr;
  engine::SpriteAsset cooling;
};

// Level 5 is the boundary: 4 hides the button, 5 shows it with the hint, 6 shows it without.
TEST_F(ShakeBallsUITest, TheLevelGateHidesBelowHintsAtAndStaysPlainAbove) {
  struct Case {
    int level;
    bool shown;
    bool hinted;
  };
  for (Case c : {Case{4, false, false}, Case{5, true, true}, Case{6, true, false}}) {
    SCOPED_TRACE(c.level);
    ShakeBallsUI* shake = makeShake(c.level);
    EXPECT_EQ(shake->gameObject().activeSelf(), c.shown);
    EXPECT_EQ(shake->isHintPopupActive(), c.hinted);
    if (c.hinted) {
      // The checks fall at 1.4 s, 2.6 s and 6.1 s after the build. Even counted from 2.6 s, 3 s on
      // show plus 0.33 s of shrinking end at 5.93 s, before the last check.
      seconds(1.4f);
      EXPECT_FLOAT_EQ(hint->transform().localScale().x, 0.f) << "the pop-in waits 1.5 s";
      seconds(1.2f);
      EXPECT_FLOAT_EQ(hint->transform().localScale().x, 1.f);
      seconds(3.5f);  // 3 s shown, 0.33 s shrink, then destroyed
      EXPECT_FALSE(shake->isHintPopupActive());
    }
    // The old button has to be gone before the next pass builds another, or both would react to
    // the same LEVEL_LOADED. The frame after it lets the destruction take effect.
    runtime.destroy(&shake->gameObject());
    frames(1);
  }
}

// The label's readings fit whole seconds left plus one: exactly 2 s gives 3, just under 2 s gives
// 2, and just under 1 s gives 1. That is why 3 is visible for the first frame alone.
TEST_F(ShakeBallsUITest, AClickShakesThenCoolsDownCountingThreeTwoOne) {
  ShakeBallsUI* shake = makeShake(6);
  (void)shake;
  click(button);
  ASSERT_EQ(shakes, (std::vector<ShakeType>{ShakeType::Mid}));
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(image->overrideSprite.get(), &cooling);
  EXPECT_TRUE(progress->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "3") << "the first frame of a 2 s cooldown reads 3";
  EXPECT_FLOAT_EQ(progress->fillAmount, 1.f);
  frames(2);
  EXPECT_EQ(label->text(), "2");
  click(button);
  EXPECT_EQ(shakes.size(), 1u) << "no shake while cooling down";
  seconds(1.f);
  EXPECT_EQ(label->text(), "1");
  // By now one second and two frames of the 2 s cooldown have passed, so slightly less than half
  // of the ring is left.
  EXPECT_LT(progress->fillAmount, 0.5f);
  seconds(1.f);
  EXPECT_TRUE(button->interactable());
  EXPECT_FALSE(progress->gameObject().activeSelf());
  EXPECT_EQ(image->overrideSprite.get(), nullptr);
}

// The image is disabled while the object stays active, so the widget can still receive the event
// that brings it back. The second press gets no release: the end of the part has to undo the
// hiding by itself.
TEST_F(ShakeBallsUITest, HoldingAToolHidesItUntilReleaseOrThePartsEnd) {
  makeShake(6);
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_FALSE(image->enabled());
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_TRUE(image->enabled());
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  raise(Events::LEVEL_PART_COMPLETED);
  EXPECT_TRUE(image->enabled());
}

TEST_F(ShakeBallsUITest, AClickShrinksTheHintAtOnceAndItNeverComesBack) {
  ShakeBallsUI* shake = makeShake(5);
  seconds(2.6f);
  ASSERT_TRUE(shake->isHintPopupActive());
  click(button);
  EXPECT_FALSE(shake->isHintPopupActive());
  // isHintPopupActive turns false as soon as the click starts the shrink, while the object lives
  // on until the shrink is over. 0.4 s covers those 0.33 s, and the extra frame lets the
  // destruction happen.
  seconds(0.4f);
  frames(1);
  EXPECT_FALSE(hintAlive()) << "destroyed after its 0.33 s shrink";
  // By now the hint object is destroyed, so this call must cope with a hint that no longer exists.
  shake->showPopup();
  EXPECT_FALSE(shake->isHintPopupActive());
}

class SwitchItemUITest : public HudButtonsTest {
 protected:
  // The default level 1 is not the hint's level, so tests of the button itself run without a
  // popup.
  SwitchItemUI* makeSwitch(int level = 1) {
    data.level = level;
    hint = hintObject("SwitchHint");
    engine::GameObject* o = makeUi("Switch");
    image = o->addComponent<engine::Image>();
    button = o->addComponent<engine::Button>();
    rotater = makeUi("Arrows", &o->transform())->addComponent<VornCore::RotaterUI>();
    o->setActive(false);
    auto ui = o->addComponent<SwitchItemUI>();
    engine::setField(*ui, "_hintPopupCanvasGroup", refTo(*hint));
    engine::setField(*ui, "_image", refTo(*image));
    engine::setField(*ui, "_rotater", refTo(*rotater));
    o->setActive(true);
    frames(1);
    raise(Events::LEVEL_LOADED);
    return ui;
  }

  engine::CanvasGroup* hint = nullptr;
  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  VornCore::RotaterUI* rotater = nullptr;
};

TEST_F(SwitchItemUITest, HiddenWhileHeldDuringTransitionsAndWithNothingLeftToSwitch) {
  SwitchItemUI* ui = makeSwitch();
  EXPECT_TRUE(ui->isShown());
  click(button);
  EXPECT_EQ(switchClicks, 1);

  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  EXPECT_FALSE(ui->isShown());
  EXPECT_FALSE(rotater->enabled());
  click(button);
  EXPECT_EQ(switchClicks, 1) << "a hidden button does not react";
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_TRUE(ui->isShown());

  raise(Events::NEXT_LEVEL_PART_TRANSITION_ON);
  EXPECT_FALSE(ui->isShown());
  raise(Events::NEXT_LEVEL_PART_TRANSITION_OFF);
  EXPECT_TRUE(ui->isShown());

  // Running out of items is remembered: after this a mouse release no longer shows the button, and
  // it takes the end of a part transition to clear the state.
  raise(Events::LAST_ITEM_LEFT);
  EXPECT_TRUE(ui->isShown()) << "hidden on the next frame";
  frames(2);
  EXPECT_FALSE(ui->isShown());
  raise(Events::ITEM_CONTROLLER_MOUSE_DOWN);
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_FALSE(ui->isShown()) << "a release does not bring it back";
  raise(Events::NEXT_LEVEL_PART_TRANSITION_OFF);
  EXPECT_TRUE(ui->isShown());

  // A part with one tool only reports empty slots.
  raise(Events::ITEM_SLOTS_ARE_EMPTY);
  EXPECT_FALSE(ui->isShown());
  raise(Events::ITEM_CONTROLLER_MOUSE_UP);
  EXPECT_FALSE(ui->isShown());
}

TEST_F(SwitchItemUITest, TheHintPopsInAtItsLevelStaysFiveSecondsAndGoes) {
  SwitchItemUI* ui = makeSwitch(12);
  EXPECT_TRUE(ui->isHintPopupActive());
  // 1.5 s of waiting plus 0.35 s of pop-in put the hint at full size at 1.85 s. It is still up at
  // 6.65 s and destroyed a frame after 7.15 s, which brackets the five seconds on show.
  seconds(1.5f + 0.35f);
  EXPECT_FLOAT_EQ(hint->transform().localScale().x, 1.f);
  seconds(4.8f);
  EXPECT_TRUE(ui->isHintPopupActive());
  seconds(0.5f);
  frames(1);
  EXPECT_FALSE(ui->isHintPopupActive());
  EXPECT_FALSE(hintAlive());
}

// Level 11 is one below the hint's level. The hint object still exists here but is inactive, so
// reading it through the pointer is valid.
TEST_F(SwitchItemUITest, NoHintAwayFromItsLevel) {
  SwitchItemUI* ui = makeSwitch(11);
  EXPECT_FALSE(ui->isHintPopupActive());
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace

/*
 * Follows a claim button from press to payout: feedback and a bounce come first, and the delegate
 * is called once the bounce has ended. The fixture builds a parent with a child button and a
 * label, and a listener that counts claims. Presses go either through the engine button, which
 * respects its interactable flag, or straight to onClick, which lets a test press again during a
 * bounce.
 */
#include "game/ui/ClaimMoneyButtonUI.h"

#include "engine/serial/FieldAccess.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/helpers/Helper.h"
#include "tests/game/ui/ButtonFixture.h"

namespace uitest {
namespace {

using VornCore::ClaimMoneyButtonUI;

struct ClaimListener : engine::Component, VornCore::ClaimMoneyButtonDelegate {
  void onClaimMoneyButtonClick(ClaimMoneyButtonUI& button) override {
    ++claims;
    // Kept from inside the callback, since a later reading could not tell whether the scale was
    // already back at 1 when the claim was made.
    scaleAtClaim = button.transform().localScale().x;
  }
  int claims = 0;
  float scaleAtClaim = 0.f;
};

struct ClaimMoneyButtonUITest : ButtonFixture {
  ClaimMoneyButtonUITest() {
    auto* go = makeUi("Claim");
    // Kept inactive until the label reference is set, so the component is not switched on with its
    // fields half filled.
    go->setActive(false);
    auto* child = makeUi("Button", &go->transform());
    button = child->addComponent<engine::Button>();
    child->setActive(false);
    label = makeUi("Label", &go->transform())->addComponent<engine::Text>();
    claim = go->addComponent<ClaimMoneyButtonUI>();
    engine::setField(*claim, "_claimMoneyText", refTo(*label));
    go->setActive(true);
    child->setActive(true);
    listener = runtime.createObject("Listener")->addComponent<ClaimListener>();
  }

  engine::Button* button = nullptr;
  engine::Text* label = nullptr;
  ClaimMoneyButtonUI* claim = nullptr;
  ClaimListener* listener = nullptr;
};

TEST_F(ClaimMoneyButtonUITest, APressGivesFeedbackBouncesThenClaimsAtScaleOne) {
  claim->initialize(listener);
  click(*button);
  EXPECT_EQ(pulses(), 1u);
  EXPECT_EQ(sounds(), 1u);
  EXPECT_FALSE(button->interactable());
  // Near the peak of the bounce, about 1.25 times the normal size; at 0.25 s in total it is over
  // and the claim has been made.
  seconds(0.1f);
  EXPECT_NEAR(claim->transform().localScale().x, 1.25f, 0.02f);
  EXPECT_EQ(listener->claims, 0);
  seconds(0.15f);
  EXPECT_EQ(listener->claims, 1);
  EXPECT_FLOAT_EQ(listener->scaleAtClaim, 1.f);
  EXPECT_EQ(claim->transform().localScale(), engine::Vector3::one());

  click(*button);
  seconds(0.3f);
  EXPECT_EQ(listener->claims, 1) << "not interactable until new data arrives";
}

TEST_F(ClaimMoneyButtonUITest, ARepeatedPressRestartsTheBounceAndClaimsOnce) {
  claim->initialize(listener);
  claim->onClick();
  seconds(0.05f);
  // Calls onClick directly because the first press has already made the engine button
  // non-interactable.
  claim->onClick();
  seconds(0.1f);
  EXPECT_EQ(listener->claims, 0);
  // Now 0.25 s after the second press and 0.3 s after the first, so both bounces would have ended;
  // one claim means the first was dropped.
  seconds(0.15f);
  EXPECT_EQ(listener->claims, 1);
}

TEST_F(ClaimMoneyButtonUITest, WithoutADelegateThePressOnlyBounces) {
  claim->onClick();
  seconds(0.3f);
  EXPECT_EQ(claim->transform().localScale(), engine::Vector3::one());
  EXPECT_FALSE(engine::Tween::isTweening(claim->transform()));
}

TEST_F(ClaimMoneyButtonUITest, NewDataShowsTheAbbreviatedAmountAndReEnablesTheButton) {
  claim->setButtonInteractionState(false);
  claim->updateData(1500.f);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(label->text(), Vorn::Utility::Helper::AbbreviateNumber(1500.f, true));
  claim->deactivate();
  EXPECT_FALSE(claim->gameObject().activeSelf());
  claim->activate();
  EXPECT_TRUE(claim->gameObject().activeSelf());
}

}  // namespace
}  // namespace uitest

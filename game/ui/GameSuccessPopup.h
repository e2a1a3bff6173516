/*
 * Declares the success popup, a SequencedPopup whose data is the coin reward. The reward stays in
 * a field from show until the continue action pays it, so that field links the display to the
 * payout.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonClickLink.h"
#include "game/ui/SequencedPopup.h"

namespace VornCore {

// The level's success: cup, coin reward, then a continue button that pays, advances and reloads.
class GameSuccessPopup : public SequencedPopup<float> {
 public:
  struct AnimationInfo {
    float starAnimationSpeed = 1.f;
    // Used for the cup as well as the coins, so the two pops always last equally long.
    float coinScaleDuration = 0.5f;
    float continueButtonFadeInDuration = 0.5f;
    void serialize(engine::Archive& ar);
  };

  void show(float coinReward, float duration) override;
  void initialize() override;
  // Sets both the label and the amount continue will pay, so calling it while the popup is open
  // changes the payout too.
  void updateData(float coinReward);
  void onContinueAction();

  float countReward() const { return _countReward; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare() override;
  engine::Routine showSequence() override;
  const char* popupName() const override { return "GameSuccessPopup"; }

  engine::Ref<engine::RectTransform> _cupContainer;
  engine::Ref<engine::RectTransform> _coinContainer;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Text> _coinText;
  AnimationInfo _animationInfo;
  float _countReward = 0.f;
  ButtonClickLink _continueClick;
};

}  // namespace VornCore

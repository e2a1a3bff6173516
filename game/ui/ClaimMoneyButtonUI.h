#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/ButtonClickLink.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace VornCore {

class ClaimMoneyButtonUI;

class ClaimMoneyButtonDelegate {
 public:
  virtual ~ClaimMoneyButtonDelegate() = default;
  virtual void onClaimMoneyButtonClick(ClaimMoneyButtonUI& button) = 0;
};

// Shows the money to claim; a press gives feedback, bounces, then tells the delegate.
class ClaimMoneyButtonUI : public engine::Component {
 public:
  void initialize(ClaimMoneyButtonDelegate* delegate) { _delegate = delegate; }
  void updateData(float collectedMoney);
  void setButtonInteractionState(bool isInteractable);
  void activate();
  void deactivate();
  void onClick();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override { _click.disconnect(); }

 private:
  engine::Ref<engine::Text> _claimMoneyText;
  engine::Ref<engine::Image> _moneyIcon;
  engine::Ref<ClaimMoneyButtonDelegate> _delegate;
  engine::Ref<engine::Button> _button;
  engine::Tween _scaleUpAndDownTween;
  float _scaleFactor = 1.25f;
  float _animationDuration = 0.2f;
  ButtonClickLink _click;
};

}  // namespace VornCore

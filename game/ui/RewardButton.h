#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

// What the claim-money and video buttons share: a button somewhere below them (inactive ones
// too) whose clicks reach onClick while enabled, a pressed feedback, and a scale bounce.
class RewardButton : public engine::Component {
 public:
  virtual void onClick() = 0;
  void setButtonInteractionState(bool isInteractable);
  void activate();
  void deactivate();

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override { _click.disconnect(); }

  // A heavy pulse, the click sound, and no more presses until made interactable again.
  void pressFeedback();
  // Kills a running bounce, then scales up by `_scaleFactor` and back over `_animationDuration`.
  // The scale ends at one, killed or completed; only a completed bounce calls onComplete.
  void bounce(std::function<void()> onComplete);

  engine::Ref<engine::Button> _button;
  engine::Tween _scaleUpAndDownTween;
  float _scaleFactor = 1.25f;
  float _animationDuration = 0.2f;

 private:
  ButtonClickLink _click;
};

}  // namespace VornCore

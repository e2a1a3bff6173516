#include "game/ui/ClaimMoneyButtonUI.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Helper.h"
#include "game/ui/ButtonPress.h"

namespace VornCore {

void ClaimMoneyButtonUI::awake() { _button = getComponentInChildren<engine::Button>(true); }

void ClaimMoneyButtonUI::onEnable() {
  _click.connect(_button.get(), [this] { onClick(); });
}

void ClaimMoneyButtonUI::updateData(float collectedMoney) {
  setButtonInteractionState(true);
  if (engine::Text* label = _claimMoneyText.get())
    label->setText(Vorn::Utility::Helper::AbbreviateNumber(collectedMoney, true));
}

void ClaimMoneyButtonUI::setButtonInteractionState(bool isInteractable) {
  if (engine::Button* button = _button.get()) button->setInteractable(isInteractable);
}

void ClaimMoneyButtonUI::activate() { gameObject().setActive(true); }
void ClaimMoneyButtonUI::deactivate() { gameObject().setActive(false); }

void ClaimMoneyButtonUI::onClick() {
  pressFeedback(_button.get());
  bounceScale(_scaleUpAndDownTween, *this, _scaleFactor, _animationDuration, [this] {
    // No class of the game implements the delegate yet: an unset one only ends the bounce.
    if (ClaimMoneyButtonDelegate* d = _delegate.get()) d->onClaimMoneyButtonClick(*this);
  });
}

void ClaimMoneyButtonUI::serialize(engine::Archive& ar) {
  ar("_claimMoneyText", _claimMoneyText);
  ar("_moneyIcon", _moneyIcon);
  ar("_scaleFactor", _scaleFactor);
  ar("_animationDuration", _animationDuration);
}

}  // namespace VornCore

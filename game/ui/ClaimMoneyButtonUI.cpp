#include "game/ui/ClaimMoneyButtonUI.h"

#include "engine/serial/Archive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/Helper.h"

namespace VornCore {

void ClaimMoneyButtonUI::updateData(float collectedMoney) {
  setButtonInteractionState(true);
  if (engine::Text* label = _claimMoneyText.get())
    label->setText(Vorn::Utility::Helper::AbbreviateNumber(collectedMoney, true));
}

void ClaimMoneyButtonUI::onClick() {
  pressFeedback();
  bounce([this] {
    // No class of the game implements the delegate yet: an unset one only ends the bounce.
    if (ClaimMoneyButtonDelegate* d = _delegate.get()) d->onClaimMoneyButtonClick(*this);
  });
}

void ClaimMoneyButtonUI::serialize(engine::Archive& ar) {
  ar("_claimMoneyText", _claimMoneyText);
  ar("_moneyIcon", _moneyIcon);
  RewardButton::serialize(ar);
}

}  // namespace VornCore

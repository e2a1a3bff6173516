#pragma once

#include "engine/core/Ref.h"
#include "game/ui/RewardButton.h"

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
class ClaimMoneyButtonUI : public RewardButton {
 public:
  void initialize(ClaimMoneyButtonDelegate* delegate) { _delegate = delegate; }
  void updateData(float collectedMoney);
  void onClick() override;

  void serialize(engine::Archive& ar) override;

 private:
  engine::Ref<engine::Text> _claimMoneyText;
  engine::Ref<engine::Image> _moneyIcon;
  engine::Ref<ClaimMoneyButtonDelegate> _delegate;
};

}  // namespace VornCore

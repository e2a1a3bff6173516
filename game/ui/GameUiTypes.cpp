#include "game/ui/GameUiTypes.h"

#include "game/ui/BasicButtonUI.h"
#include "game/ui/ClaimMoneyButtonUI.h"
#include "game/ui/FeedbackButtonUI.h"
#include "game/ui/SkipButtonUI.h"
#include "game/ui/UIMovementAnimation.h"
#include "game/ui/UIPunchAnimation.h"
#include "game/ui/UIScaleAnimation.h"
#include "game/ui/UIShakeAnimation.h"
#include "game/ui/VideoButtonUI.h"

void registerGameUiTypes(engine::TypeRegistry& registry) {
  registry.add<VornCore::UIMovementAnimation>("VornCore.UIMovementAnimation");
  registry.add<VornCore::UIPunchAnimation>("VornCore.UIPunchAnimation");
  registry.add<VornCore::UIScaleAnimation>("VornCore.UIScaleAnimation");
  registry.add<VornCore::UIShakeAnimation>("VornCore.UIShakeAnimation");
  registry.add<VornCore::BasicButtonUI>("VornCore.BasicButtonUI");
  registry.add<VornCore::FeedbackButtonUI>("VornCore.FeedbackButtonUI");
  registry.add<VornCore::ClaimMoneyButtonUI>("VornCore.ClaimMoneyButtonUI");
  registry.add<VornCore::SkipButtonUI>("VornCore.SkipButtonUI");
  registry.add<VornCore::VideoButtonUI>("VornCore.VideoButtonUI");
}

/*
 * Fills a type registry with the game's UI component classes, each under the text name that
 * content files use for it. It keeps no state of its own and only adds to the registry it is
 * given, so it has to run before content that names one of these types is loaded from that
 * registry.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/serial/TypeRegistry.h"
#include "game/ui/BasicButtonUI.h"
#include "game/ui/CancelUI.h"
#include "game/ui/ClaimMoneyButtonUI.h"
#include "game/ui/EarnMoneyTextUI.h"
#include "game/ui/FeedbackButtonUI.h"
#include "game/ui/GameFailurePopup.h"
#include "game/ui/GameMenuCanvasUI.h"
#include "game/ui/GameSuccessPopup.h"
#include "game/ui/MainMenuCanvasUI.h"
#include "game/ui/MoneyUI.h"
#include "game/ui/MoneyUIVFX.h"
#include "game/ui/PausePopup.h"
#include "game/ui/PopupFitter.h"
#include "game/ui/RotaterUI.h"
#include "game/ui/ShakeBallsUI.h"
#include "game/ui/SkipButtonUI.h"
#include "game/ui/SoundUI.h"
#include "game/ui/StageBarUI.h"
#include "game/ui/StateButtonUI.h"
#include "game/ui/SwitchItemUI.h"
#include "game/ui/TouchBlockerUI.h"
#include "game/ui/UIMovementAnimation.h"
#include "game/ui/UIPunchAnimation.h"
#include "game/ui/UIScaleAnimation.h"
#include "game/ui/UIShakeAnimation.h"
#include "game/ui/VideoButtonUI.h"

void registerGameUiTypes(engine::TypeRegistry& registry) {
  // The one name without a prefix, because this class sits in the global namespace. The others are
  // "VornCore." plus the class name, for example "VornCore.MoneyUI". The string is what content
  // refers to, so renaming a class must leave it alone or the content must change with it.
  registry.add<MainMenuCanvasUI>("MainMenuCanvasUI");
  registry.add<VornCore::GameMenuCanvasUI>("VornCore.GameMenuCanvasUI");
  registry.add<VornCore::MoneyUI>("VornCore.MoneyUI");
  registry.add<VornCore::MoneyUIVFX>("VornCore.MoneyUIVFX");
  registry.add<VornCore::EarnMoneyTextUI>("VornCore.EarnMoneyTextUI");
  registry.add<VornCore::StageBarUI>("VornCore.StageBarUI");
  // The stage bar's circle and bridge are types in their own right, each with its own entry, so
  // content can name them separately from the bar.
  registry.add<VornCore::StageBarCircleUI>("VornCore.StageBarCircleUI");
  registry.add<VornCore::StageBridgeUI>("VornCore.StageBridgeUI");
  registry.add<VornCore::CancelUI>("VornCore.CancelUI");
  registry.add<VornCore::TouchBlockerUI>("VornCore.TouchBlockerUI");
  registry.add<VornCore::SoundUI>("VornCore.SoundUI");
  registry.add<VornCore::UIMovementAnimation>("VornCore.UIMovementAnimation");
  registry.add<VornCore::UIPunchAnimation>("VornCore.UIPunchAnimation");
  registry.add<VornCore::UIScaleAnimation>("VornCore.UIScaleAnimation");
  registry.add<VornCore::UIShakeAnimation>("VornCore.UIShakeAnimation");
  registry.add<VornCore::BasicButtonUI>("VornCore.BasicButtonUI");
  registry.add<VornCore::FeedbackButtonUI>("VornCore.FeedbackButtonUI");
  registry.add<VornCore::ClaimMoneyButtonUI>("VornCore.ClaimMoneyButtonUI");
  registry.add<VornCore::SkipButtonUI>("VornCore.SkipButtonUI");
  registry.add<VornCore::VideoButtonUI>("VornCore.VideoButtonUI");
  registry.add<VornCore::StateButtonUI>("VornCore.StateButtonUI");
  // The concrete popups are registered, not the SequencedPopup template they build on; a further
  // popup built on it needs its own entry before content can name it.
  registry.add<VornCore::GameSuccessPopup>("VornCore.GameSuccessPopup");
  registry.add<VornCore::GameFailurePopup>("VornCore.GameFailurePopup");
  registry.add<VornCore::PausePopup>("VornCore.PausePopup");
  registry.add<VornCore::ShakeBallsUI>("VornCore.ShakeBallsUI");
  registry.add<VornCore::SwitchItemUI>("VornCore.SwitchItemUI");
  registry.add<VornCore::RotaterUI>("VornCore.RotaterUI");
  registry.add<VornCore::PopupFitter>("VornCore.PopupFitter");
}

/*
 * Declares the failure popup, a SequencedPopup whose data is the cause of the failure. The cause
 * is kept in a field because the reveal sequence needs it later than the call that delivers it.
 * Scene parts are held as Refs filled through serialize, and each may be null.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/level/GameFailType.h"
#include "game/ui/ButtonClickLink.h"
#include "game/ui/SequencedPopup.h"

namespace VornCore {

// The level's failure: title, the too-few-balls note when that was the cause, heart, then try
// again. Try again and close both play the same level again.
class GameFailurePopup : public SequencedPopup<GameFailType> {
 public:
  struct AnimationInfo {
    float titleScaleDuration = 0.5f;
    // Times two steps, the ball note and the heart, so a change here counts twice when the note is
    // shown.
    float heartIconScaleDuration = 0.5f;
    float tryAgainButtonFadeInDuration = 0.5f;
    void serialize(engine::Archive& ar);
  };

  void show(GameFailType failType, float duration) override;
  void initialize() override;
  // Changes the stored cause without playing anything; a running sequence still follows it until
  // the title's pop has ended.
  void updateData(GameFailType failType) { _failType = failType; }
  void onTryAgainAction();
  void onCloseAction();

  GameFailType failType() const { return _failType; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare() override;
  engine::Routine showSequence() override;
  const char* popupName() const override { return "GameFailurePopup"; }

  engine::Ref<engine::RectTransform> _levelFailureTitle;
  engine::Ref<engine::RectTransform> _heartContainer;
  engine::Ref<engine::CanvasGroup> _notEnoughBallCountText;
  engine::Ref<engine::Button> _tryAgainButton;
  engine::Ref<engine::Button> _closeButton;
  AnimationInfo _animationInfo;
  GameFailType _failType = GameFailType::Default;
  // Connected in onEnable and dropped in onDisable, one link per button.
  ButtonClickLink _tryAgainClick;
  ButtonClickLink _closeClick;
};

}  // namespace VornCore

#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BasePopup.h"
#include "game/ui/ButtonClickLink.h"

namespace VornCore {

// The level's success: cup, coin reward, then a continue button that pays, advances and reloads.
class GameSuccessPopup : public BasePopup<float> {
 public:
  struct AnimationInfo {
    float starAnimationSpeed = 1.f;
    float coinScaleDuration = 0.5f;
    float continueButtonFadeInDuration = 0.5f;
    void serialize(engine::Archive& ar);
  };

  void show(float coinReward, float duration) override;
  void hide(float duration, bool initialize) override;
  void initialize() override;
  void updateData(float coinReward);
  void onContinueAction();

  float countReward() const { return _countReward; }
  void serialize(engine::Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void prepare();
  engine::Routine showSequence();

  engine::Ref<engine::GameObject> _container;
  engine::Ref<engine::RectTransform> _cupContainer;
  engine::Ref<engine::RectTransform> _coinContainer;
  engine::Ref<engine::Button> _continueButton;
  engine::Ref<engine::Text> _coinText;
  AnimationInfo _animationInfo;
  engine::RoutineHandle _coroutine;
  engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;
  float _countReward = 0.f;
  ButtonClickLink _continueClick;
};

}  // namespace VornCore

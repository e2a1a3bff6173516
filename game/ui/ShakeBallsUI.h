/*
 * Declares a button with two independent states: whether it takes clicks, and whether its image is
 * drawn. activate and deactivate change the first, while show and hide change the second, driven
 * by the item press, release and part events. The hint is left to a HintBubble, which receives the
 * popup group and the timings anew with each call.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"
#include "framework/events/Event.h"
#include "framework/events/EventPayloads.h"
#include "game/camera/ShakeType.h"
#include "game/data/ConfigSO.h"
#include "game/ui/ButtonClickLink.h"
#include "game/ui/HintBubble.h"

namespace VornCore {

// Shakes the active part's balls loose, then locks itself for a cooldown with the seconds left
// and a radial fill. Only there from `minimumShakeButtonLevel` on.
class ShakeBallsUI : public engine::Component {
 public:
  void activate();
  void deactivate();
  void show();
  void hide();
  void updateData(int seconds, float ratio);
  void showPopup();
  void hidePopup(bool instant);
  void destroyHint();
  void OnClick();

  bool isHintPopupActive() const { return _hint.isActive(); }
  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  // Values are matched by position, so their order must follow HintBubble::Timings; two swapped
  // floats would still compile.
  HintBubble::Timings hintTimings() const { return {_showDelay, _showDuration, _hideDelay, _hideDuration}; }
  engine::Routine cooldown(float seconds);
  void onMouseDown(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { hide(); }
  void onMouseUp(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { show(); }
  void onLevelPartCompleted(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { show(); }
  void onLevelLoaded(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&);

  engine::Ref<ConfigSO> _configSO;
  ShakeType _shakeType = ShakeType::Default;
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::CanvasGroup> _hintPopupCanvasGroup;
  engine::Ref<engine::Text> _progressText;
  // Overrides the button's own sprite while it is locked.
  engine::Ref<engine::UiSprite> _sprite;
  float _hideDelay = 3.f;
  float _showDelay = 1.5f;
  float _showDuration = 1.f;
  float _hideDuration = 0.33f;
  // The button and image are looked up in awake and, unlike the references above, not serialized.
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Image> _image;
  // Kept so that a new click can stop the countdown before it.
  engine::RoutineHandle _cooldownCoroutine;
  HintBubble _hint;
  ButtonClickLink _click;
};

}  // namespace VornCore

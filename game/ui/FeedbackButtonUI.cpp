/*
 * Answers a button's click with the effects that are switched on, then emits onClick. awake picks
 * the button, the link to it lasts while the component is enabled, and _tweener holds the latest
 * punch so that a new click or a disable can end it.
 */
#include "game/ui/FeedbackButtonUI.h"

#include <stdexcept>

#include "engine/serial/Archive.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/ui/UiTweenHelpers.h"

namespace VornCore {

void FeedbackButtonUI::awake() {
  // A custom button lets this component sit on a different object from the button it listens to.
  _button = _customButton ? _customButton.get() : getComponent<engine::Button>();
  if (!_button) throw std::runtime_error("[FeedbackButtonUI::Awake] _button is null!");
}

void FeedbackButtonUI::onEnable() {
  _click.connect(_button.get(), [this] { OnButtonClick(); });
  _active = true;
}

void FeedbackButtonUI::onDisable() {
  _click.disconnect();
  _active = false;
  rewindAndKill(_tweener);
}

void FeedbackButtonUI::OnButtonClick() {
  // Ends the previous punch first, so quick clicks do not stack their scale changes.
  rewindAndKill(_tweener);
  if (_enableAnimation) {
    engine::Transform* t = _customAnimationTarget.get();
    float p = _animationPower;
    // Without a custom target the component's own transform is punched, by the same power on all
    // three axes.
    _tweener = engine::Tween::punchScale(t ? *t : transform(), engine::Vector3{p, p, p}, _animationDuration, 10, 1.f);
  }
  if (_enableHaptic) Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackHeavy);
  if (_enableSound) AudioPlayer::PlaySFX(_audioFX);
  // Listeners are told at once, while the punch is still running.
  onClick.emit();
}

void FeedbackButtonUI::serialize(engine::Archive& ar) {
  ar("_customButton", _customButton);
  ar("_enableSound", _enableSound);
  ar("_audioFX", _audioFX);
  ar("_enableAnimation", _enableAnimation);
  ar("_customAnimationTarget", _customAnimationTarget);
  ar("_animationPower", _animationPower);
  ar("_animationDuration", _animationDuration);
  ar("_enableHaptic", _enableHaptic);
}

}  // namespace VornCore

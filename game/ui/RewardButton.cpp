/*
 * Gives a reward button its press feedback, its bounce and its on and off switches. awake() finds
 * the button among the children, and onEnable() links its click to onClick(), so the lookup has to
 * come first. Both pressFeedback() and bounce() are separate steps that a click handler can
 * combine.
 */
#include "game/ui/RewardButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/ui/Button.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"

namespace VornCore {

void RewardButton::awake() { _button = getComponentInChildren<engine::Button>(true); }

void RewardButton::onEnable() {
  _click.connect(_button.get(), [this] { onClick(); });
}

void RewardButton::setButtonInteractionState(bool isInteractable) {
  if (engine::Button* button = _button.get()) button->setInteractable(isInteractable);
}

void RewardButton::activate() { gameObject().setActive(true); }
void RewardButton::deactivate() { gameObject().setActive(false); }

void RewardButton::pressFeedback() {
  Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackHeavy);
  AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
  // Blocks further presses until setButtonInteractionState(true) is called.
  setButtonInteractionState(false);
}

void RewardButton::bounce(std::function<void()> onComplete) {
  // Ends a bounce still in progress, so two tweens do not pull at the same scale.
  _scaleUpAndDownTween.kill();
  engine::Ref<RewardButton> self = this;
  auto backToOne = [self] {
    if (self) self->transform().setLocalScale(engine::Vector3::one());
  };
  // Each of the two loops takes half the time: with a duration of 0.4 the button grows for 0.2 and
  // shrinks for 0.2.
  _scaleUpAndDownTween = engine::Tween::scale(transform(), engine::Vector3::one() * _scaleFactor, _animationDuration * 0.5f)
                             .setLink(gameObject())
                             .setLoops(2, engine::LoopType::Yoyo)
                             .onComplete([self, backToOne, onComplete = std::move(onComplete)] {
                               backToOne();
                               // The caller's step is skipped if this component is gone by then.
                               if (self && onComplete) onComplete();
                             })
                             .onKill(backToOne);
}

void RewardButton::serialize(engine::Archive& ar) {
  ar("_scaleFactor", _scaleFactor);
  ar("_animationDuration", _animationDuration);
}

}  // namespace VornCore

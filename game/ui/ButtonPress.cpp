/*
 * Holds the two reactions that buttons share on a press: the immediate feedback with its lock, and
 * a scale bounce that reports when it is done.
 */
#include "game/ui/ButtonPress.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "framework/haptics/HapticManager.h"
#include "game/audio/AudioPlayer.h"

namespace VornCore {

void pressFeedback(engine::Button* button) {
  Vorn::HapticManager::Feedback(Vorn::HapticFeedbackType::FeedbackHeavy);
  AudioPlayer::PlaySFX(AudioFX::UIButtonClick);
  if (button) button->setInteractable(false);
}

void bounceScale(engine::Tween& tween, engine::Component& owner, float factor, float duration,
                 std::function<void()> onComplete) {
  // The old bounce ends before the new one starts, so two tweens never drive the same scale.
  tween.kill();
  engine::Ref<engine::Component> alive = &owner;
  // The callbacks may run while the owner is going away, so they check references instead of using
  // the owner directly.
  engine::Ref<engine::Transform> scaled = &owner.transform();
  auto backToOne = [scaled] {
    if (engine::Transform* t = scaled.get()) t->setLocalScale(engine::Vector3::one());
  };
  // Two yoyo loops of half the duration make one bounce: 0.2 gives 0.1 up to the factor and 0.1
  // back.
  tween = engine::Tween::scale(owner.transform(), engine::Vector3::one() * factor, duration * 0.5f)
              .setLink(owner.gameObject())
              .setLoops(2, engine::LoopType::Yoyo)
              .onComplete([alive, backToOne, onComplete = std::move(onComplete)] {
                backToOne();
                if (alive && onComplete) onComplete();
              })
              .onKill(backToOne);
}

}  // namespace VornCore

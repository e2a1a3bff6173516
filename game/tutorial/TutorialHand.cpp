/*
 * Places an animated hand on screen and mirrors it according to the side it is on. show activates
 * the object, moves the hand, enables the animator and only then picks the direction, because that
 * choice reads the new position. The screen width it compares with is taken once, in awake.
 */
#include "game/tutorial/TutorialHand.h"

#include "engine/platform/Screen.h"
#include "engine/serial/Archive.h"

void TutorialHand::serialize(engine::Archive& ar) {
  ar("_image", _image);
  ar("_handRT", _handRT);
  ar("_animator", _animator);
}

void TutorialHand::awake() {
  _screenWidth = float(engine::Screen::width());
  _thresholdRatio = 0.5f;
}

void TutorialHand::show(engine::Vector3 position) {
  gameObject().setActive(true);
  if (engine::RectTransform* hand = _handRT.get()) hand->setPosition(position);
  if (engine::Animator* animator = _animator.get()) animator->setEnabled(true);
  adjustHandDirection();
}

void TutorialHand::adjustHandDirection() {
  engine::RectTransform* hand = _handRT.get();
  if (!hand) return;
  engine::Vector3 scale = hand->localScale();
  // On a screen 1000 wide, x = 500 keeps the hand unmirrored and x = 501 flips it. Any other
  // horizontal scale is replaced by 1 or -1.
  scale.x = hand->position().x > _screenWidth * _thresholdRatio ? -1.f : 1.f;
  hand->setLocalScale(scale);
}

void TutorialHand::setAnimation(TutorialHandAnimation handAnimation) {
  engine::Animator* animator = _animator.get();
  if (!animator) return;
  switch (handAnimation) {
    case TutorialHandAnimation::TAP: animator->setTrigger("Tap"); break;
    case TutorialHandAnimation::DOUBLE_TAP: animator->setTrigger("DoubleTap"); break;
    case TutorialHandAnimation::HOLD: animator->setTrigger("Hold"); break;
    case TutorialHandAnimation::RELEASE: animator->setTrigger("Release"); break;
  }
}

// Moves the hand only; the mirroring stays as show last chose it.
void TutorialHand::setPosition(engine::Vector3 pos) {
  if (engine::RectTransform* hand = _handRT.get()) hand->setPosition(pos);
}

void TutorialHand::hide() {
  gameObject().setActive(false);
  if (engine::Animator* animator = _animator.get()) animator->setEnabled(false);
}

/*
 * Shakes position or rotation once per loop, followed by a pause of _delay seconds, with a
 * sequence rebuilt at each start.
 */
#include "game/ui/UIShakeAnimation.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void UIShakeAnimation::onStartAnimation(engine::Transform& target) {
  UIBaseAnimation::onStartAnimation(target);
  // A type other than Rotation shakes the position. That call takes one flag more, the false
  // before the true, so the two argument lists are not interchangeable.
  engine::Tween shake =
      _type == ShakeType::Rotation
          ? engine::Tween::shakeRotation(target, _duration, _strength, _vibration, _randomness, true, _randomnessMode)
          : engine::Tween::shakePosition(target, _duration, _strength, _vibration, _randomness, false, true,
                                         _randomnessMode);
  newSequence().append(shake.setEase(_animationType)).appendInterval(_delay);
  loopAndPlay(_loopType);
}

void UIShakeAnimation::serialize(engine::Archive& ar) {
  UIBaseAnimation::serialize(ar);
  ar("_type", _type);
  ar("_randomnessMode", _randomnessMode);
  ar("_strength", _strength);
  ar("_vibration", _vibration);
  ar("_randomness", _randomness);
  ar("_elasticity", _elasticity);
}

}  // namespace VornCore

/*
 * Builds a sequence of one scale punch and a pause of _delay seconds, then loops it through the
 * base class.
 */
#include "game/ui/UIPunchAnimation.h"

#include "engine/serial/Archive.h"

namespace VornCore {

void UIPunchAnimation::onStartAnimation(engine::Transform& target) {
  UIBaseAnimation::onStartAnimation(target);
  // Each start needs a new sequence, because stop() kills the previous one.
  newSequence()
      .append(engine::Tween::punchScale(target, _punchVector, _duration, _vibration, _elasticity).setEase(_animationType))
      .appendInterval(_delay);
  loopAndPlay(_loopType);
}

void UIPunchAnimation::serialize(engine::Archive& ar) {
  UIBaseAnimation::serialize(ar);
  ar("_punchVector", _punchVector);
  ar("_vibration", _vibration);
  ar("_elasticity", _elasticity);
}

}  // namespace VornCore

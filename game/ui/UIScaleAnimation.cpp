/*
 * Scales an element towards _strength with a sequence built on each start, and keeps the scale
 * read at initialisation for callers of initialScale(). Only the Default type builds a sequence;
 * Harmonic leaves _sequence as it was.
 */
#include "game/ui/UIScaleAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void UIScaleAnimation::initialize() {
  UIBaseAnimation::initialize();
  _initialScale = target().localScale();
}

void UIScaleAnimation::onStartAnimation(engine::Transform& target) {
  UIBaseAnimation::onStartAnimation(target);
  if (_type != ScaleAnimationType::Default) return;
  newSequence();
  playDefaultAnimation(target);
}

void UIScaleAnimation::playDefaultAnimation(engine::Transform& target) {
  // Two loops: out to the strength and, with yoyo, back again within one cycle.
  engine::Tween scale = engine::Tween::scale(target, engine::Vector3{_strength.x, _strength.y, 0.f}, _duration);
  scale.setEase(_animationType).setLoops(2, _loopType);
  _sequence.append(scale).appendInterval(_delay);
  // The whole cycle restarts, since _loopType already governs the two inner loops. With _duration
  // 1 and _delay 1 a cycle lasts 2 + 1 = 3 seconds.
  loopAndPlay(engine::LoopType::Restart);
}

void UIScaleAnimation::serialize(engine::Archive& ar) {
  UIBaseAnimation::serialize(ar);
  ar("_type", _type);
  ar("_strength", _strength);
}

}  // namespace VornCore

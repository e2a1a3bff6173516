/*
 * Runs the life cycle that UI animations share: start() calls initialize(), after which enabling
 * starts the animation through onStartAnimation and disabling stops it. _initialized tells the
 * first enable from later ones, and _isActive keeps an enable from starting a running animation
 * again. Subclasses that use a tween fill _sequence through newSequence() and then call
 * loopAndPlay().
 */
#include "game/ui/UIBaseAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace VornCore {

void UIBaseAnimation::startAnimation() { onStartAnimation(target()); }

// The rewind has to come before the kill, since a killed tween can no longer put its target back.
// _isActive stays as it is; onDisable clears it through onStopAnimation.
void UIBaseAnimation::stop() {
  reset();
  _sequence.kill();
}

void UIBaseAnimation::reset() {
  _sequence.rewind(true);
  onResetAnimation(target());
}

void UIBaseAnimation::initialize() {
  if (_autoStart && !_isActive) startAnimation();
  _initialized = true;
}

void UIBaseAnimation::onStartAnimation(engine::Transform&) { _isActive = true; }
void UIBaseAnimation::onStopAnimation(engine::Transform&) { _isActive = false; }
void UIBaseAnimation::onResetAnimation(engine::Transform&) {}

void UIBaseAnimation::awake() { _target = &transform(); }

void UIBaseAnimation::onEnable() {
  // The first enable comes before initialisation and leaves the start to it.
  if (_initialized && !_isActive) onStartAnimation(target());
}

void UIBaseAnimation::onDisable() {
  if (!_initialized || !_isActive) return;
  stop();
  onStopAnimation(target());
}

// Until awake() has stored a target, this object's own transform stands in.
engine::Transform& UIBaseAnimation::target() const {
  engine::Transform* t = _target.get();
  return t ? *t : transform();
}

engine::Sequence& UIBaseAnimation::newSequence() {
  _sequence = engine::Tween::sequence();
  _sequence.setLink(gameObject());
  return _sequence;
}

void UIBaseAnimation::loopAndPlay(engine::LoopType loopType) {
  _sequence.setLoops(-1, loopType);
  _sequence.setDelay(_initialDelay);
  _sequence.play();
}

void UIBaseAnimation::serialize(engine::Archive& ar) {
  ar("_duration", _duration);
  ar("_initialDelay", _initialDelay);
  ar("_delay", _delay);
  ar("_loopType", _loopType);
  ar("_animationType", _animationType);
  ar("_autoStart", _autoStart);
}

}  // namespace VornCore

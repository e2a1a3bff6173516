/*
 * Connects designer settings to two kinds of animation. The basic calls of both components pass
 * their WobbleAnimation to JuiceBox, in 3D for the world version and 2D for the UI one. The
 * harmonic routines instead build tween sequences from the data passed in, running a scale bounce
 * and a vertical jump side by side.
 */
#include "framework/animation/JuiceBoxAnimation.h"

#include "engine/core/Ref.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/animation/JuiceBox.h"

namespace Vorn::Animation {

void JuiceBoxAnimation::HarmonicScaleDownAnimation::serialize(engine::Archive& ar) {
  ar("scaleUpTargetY", scaleUpTargetY);
  ar("targetYPositionOffsetRatio", targetYPositionOffsetRatio);
  ar("duration", duration);
  ar("delayBetweenStep", delayBetweenStep);
  ar("scaleUpDownOutAnimation", scaleUpDownOutAnimation);
  ar("scaleUpDownInAnimation", scaleUpDownInAnimation);
  ar("scaleOffsetY", scaleOffsetY);
  ar("springForce", springForce);
  ar("damping", damping);
}

void JuiceBoxAnimation::serialize(engine::Archive& ar) {
  ar("_animationData", _animationData);
  ar("_harmonicData", _harmonicData);
}

void JuiceBoxAnimation::basic(Action onComplete) {
  const WobbleAnimation& d = _animationData;
  JuiceBox::WobbleY(*this, d.scaleMultiplier, d.springForce, d.damping, d.shouldRewind, std::move(onComplete));
}

// The caller runs the returned routine, so its table entry has no handle; stopAnimation() still
// ends it through the live flag.
engine::Routine JuiceBoxAnimation::basicCoroutine(Action onComplete) {
  const WobbleAnimation& d = _animationData;
  return JuiceBox::WobbleYCoroutine(*this, d.scaleMultiplier, d.springForce, d.damping, true, d.shouldRewind,
                                    std::move(onComplete));
}

void JuiceBoxAnimation::stopAnimation() { JuiceBox::Stop(*this); }

engine::Routine JuiceBoxAnimation::HarmonicScaleAnimation(HarmonicScaleDownAnimation data) {
  const engine::Wait delay = engine::waitSeconds(data.delayBetweenStep);
  for (;;) {
    // The jump runs as its own routine while the scale bounce is awaited. Both consist of two
    // tweens of the same duration, so they keep step: with the defaults, 0.4 seconds of bounce and
    // 1 second of delay make a round of 1.4 seconds.
    startRoutine(C_MoveUpDown(transform(), data));
    co_await C_ScaleUpDown(transform(), data);
    co_await engine::Wait(delay);
  }
}

engine::Routine JuiceBoxAnimation::HarmonicScaleAnimationOneTime(HarmonicScaleDownAnimation data) {
  startRoutine(C_MoveUpDown(transform(), data));
  co_await C_ScaleUpDown(transform(), data);
  co_await engine::waitSeconds(data.delayBetweenStep);
}

engine::Routine JuiceBoxAnimation::C_ScaleUpDown(engine::Transform& transform, HarmonicScaleDownAnimation data) {
  const engine::Vector3 start = transform.localScale();
  engine::Ref<engine::Transform> target(&transform);
  engine::Sequence sequence = engine::Tween::sequence();
  // scaleUpTargetY is a final height, not a factor, and must not be zero. From a scale of (1, 1),
  // a target of 1.85 narrows x to about 0.54, so x times y stays the same.
  sequence.append(engine::Tween::scale(transform, {start.x * start.y / data.scaleUpTargetY, data.scaleUpTargetY, 0.f},
                                       data.duration)
                      .setEase(data.scaleUpDownOutAnimation));
  sequence.append(engine::Tween::scale(transform, start, data.duration).setEase(data.scaleUpDownInAnimation));
  // A killed bounce leaves the element as it found it.
  sequence.onKill([target, start] {
    if (target) target->setLocalScale(start);
  });
  co_await sequence.waitForCompletion();
}

engine::Routine JuiceBoxAnimation::C_MoveUpDown(engine::Transform& transform, HarmonicScaleDownAnimation data) {
  const float start = transform.localPosition().y;
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
  // A height of 100 with a ratio of 0.85 moves the element 85 units from its start; a transform
  // that is not a UI rectangle gets height 0 and does not move.
  const float height = rect ? rect->rect().height : 0.f;
  engine::Ref<engine::Transform> target(&transform);
  engine::Sequence sequence = engine::Tween::sequence();
  sequence.append(engine::Tween::moveLocalY(transform, start + height * data.targetYPositionOffsetRatio, data.duration)
                      .setEase(data.scaleUpDownOutAnimation));
  sequence.append(engine::Tween::moveLocalY(transform, start, data.duration).setEase(data.scaleUpDownInAnimation));
  // Only y is restored; x and z keep their current values, so other movement during the jump is
  // not undone.
  sequence.onKill([target, start] {
    if (engine::Transform* t = target.get()) {
      engine::Vector3 p = t->localPosition();
      t->setLocalPosition({p.x, start, p.z});
    }
  });
  co_await sequence.waitForCompletion();
}

void JuiceBoxAnimationUI::basic(Action onComplete) {
  const WobbleAnimation& d = _animationData;
  // The 2D wobble holds the z scale at 0 while it runs; finishing or stopping it brings back the
  // original scale.
  JuiceBox::WobbleY2D(*this, d.scaleMultiplier, d.springForce, d.damping, d.shouldRewind, std::move(onComplete));
}

void JuiceBoxAnimationUI::stopAnimation() { JuiceBox::Stop(*this); }

}  // namespace Vorn::Animation

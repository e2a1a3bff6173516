#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "framework/animation/WobbleAnimation.h"

namespace Vorn::Animation {

// Designer wrapper of JuiceBox for world objects, plus a tween bounce for UI elements.
class JuiceBoxAnimation : public engine::Component {
 public:
  using Action = std::function<void()>;
  enum class AnimationType : std::int32_t { Basic = 0, Complex = 1 };

  struct HarmonicScaleDownAnimation {
    float scaleUpTargetY = 1.85f;
    float targetYPositionOffsetRatio = 0.85f;
    float duration = 0.2f;
    float delayBetweenStep = 1.f;
    engine::Ease scaleUpDownOutAnimation = engine::Ease::OutQuad;
    engine::Ease scaleUpDownInAnimation = engine::Ease::InExpo;
    float scaleOffsetY = -0.85f;
    float springForce = 10.f;
    float damping = 5.f;

    void serialize(engine::Archive& ar);
  };

  void basic(Action onComplete = {});
  engine::Routine basicCoroutine(Action onComplete = {});
  void stopAnimation();
  void complex(Action) {}
  void complexAnimation() {}

  // Endless: a bounce, then the delay, again and again. The caller starts it on this component.
  engine::Routine HarmonicScaleAnimation(HarmonicScaleDownAnimation data);
  engine::Routine HarmonicScaleAnimationOneTime(HarmonicScaleDownAnimation data);
  static engine::Routine C_ScaleUpDown(engine::Transform& transform, HarmonicScaleDownAnimation data);
  // The transform must be a UI rectangle; its height sets the jump.
  static engine::Routine C_MoveUpDown(engine::Transform& transform, HarmonicScaleDownAnimation data);

  WobbleAnimation& animationData() { return _animationData; }

  void serialize(engine::Archive& ar) override;

 private:
  WobbleAnimation _animationData;
  HarmonicScaleDownAnimation _harmonicData;
};

// Designer wrapper of JuiceBox for UI elements: the 2D wobble.
class JuiceBoxAnimationUI : public engine::Component {
 public:
  using Action = std::function<void()>;

  void basic(Action onComplete = {});
  void stopAnimation();
  void complex(Action) {}

  WobbleAnimation& animationData() { return _animationData; }

  void serialize(engine::Archive& ar) override { ar("_animationData", _animationData); }

 private:
  WobbleAnimation _animationData;
};

}  // namespace Vorn::Animation

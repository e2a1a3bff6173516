/*
 * Shakes a UI element on top of the base class's start, stop and loop handling. The settings are
 * read when onStartAnimation builds the sequence, so a change to them shows from the next start.
 */
#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/MotionCurves.h"
#include "game/ui/UIBaseAnimation.h"

namespace VornCore {

// A fading position or rotation shake, a pause, again, forever.
class UIShakeAnimation : public UIBaseAnimation {
 public:
  enum class ShakeType { Position = 0, Rotation = 1 };

  void serialize(engine::Archive& ar) override;

 protected:
  void onStartAnimation(engine::Transform& target) override;

 private:
  ShakeType _type = ShakeType::Rotation;
  engine::ShakeRandomness _randomnessMode = engine::ShakeRandomness::Harmonic;
  engine::Vector3 _strength{1.f, 1.f, 1.f};
  int _vibration = 10;
  float _randomness = 90.f;
  float _elasticity = 1.f;
};

}  // namespace VornCore

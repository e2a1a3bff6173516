#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/ui/UIBaseAnimation.h"

namespace VornCore {

// Default: scales to `_strength` and back, a pause, again, forever. Harmonic only marks itself
// active; no tween has been designed for it.
class UIScaleAnimation : public UIBaseAnimation {
 public:
  enum class ScaleAnimationType { Default = 0, Harmonic = 1 };

  void RestartSystem() { reset(); }
  engine::Vector3 initialScale() const { return _initialScale; }

  void serialize(engine::Archive& ar) override;

 protected:
  void initialize() override;
  void onStartAnimation(engine::Transform& target) override;

 private:
  void playDefaultAnimation(engine::Transform& target);

  ScaleAnimationType _type = ScaleAnimationType::Default;
  engine::Vector2 _strength{1.f, 1.f};
  engine::Vector3 _initialScale;
};

}  // namespace VornCore

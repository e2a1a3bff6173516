#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace VornCore {

// A HUD button's one-time hint: pops in after a delay, stays a while, shrinks away and is
// destroyed. Lives inside its button, which owns the hint field and kills the bubble on destroy.
class HintBubble {
 public:
  struct Timings {
    float showDelay;
    float showDuration;
    float hideDelay;
    float hideDuration;
  };

  // `hint` is the owner's field; it is cleared once the hint object is destroyed.
  void show(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint, Timings timings);
  // Instant destroys the hint at once; otherwise it shrinks first.
  void hide(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint, Timings timings, bool instant);
  void kill();
  bool isActive() const { return _active; }

 private:
  static void destroyHint(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint);

  bool _active = false;
  engine::Tween _hintTween;
  engine::Tween _hintHideTween;
};

}  // namespace VornCore

/*
 * Runs a hint through a chain of tweens in which each completion starts the next: delayed pop-in,
 * wait, shrink, destroy. hide() can cut in at any point while the hint is active. The two tween
 * handles and the active flag are the shared state, and the callbacks reach the hint through the
 * owner's field.
 */
#include "game/ui/HintBubble.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"

namespace VornCore {

// With delays of 1 and 3 and durations of 0.5 each, the hint is gone after 1 + 0.5 + 3 + 0.5 = 5
// seconds.
void HintBubble::show(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint, Timings timings) {
  engine::CanvasGroup* group = hint.get();
  if (_active || !group) return;
  group->gameObject().setActive(true);
  _active = true;
  _hintTween.kill();
  // The bubble is a member of its owner: the owner alive means this and `hint` are too.
  engine::Ref<engine::Component> self(&owner);
  // The address of the field is kept, not the group, so a later step sees what the field holds by
  // then, including null.
  engine::Ref<engine::CanvasGroup>* field = &hint;
  _hintTween = engine::Tween::scale(group->transform(), 1.f, timings.showDuration);
  _hintTween.from(0.f).setEase(engine::Ease::OutBack).setDelay(timings.showDelay);
  _hintTween.onComplete([this, self, field, timings] {
    if (!self.get()) return;
    _hintHideTween = engine::Tween::delayedCall(
        timings.hideDelay,
        [this, self, field, timings] {
          engine::CanvasGroup* g = field->get();
          if (!self.get() || !g) return;
          _hintHideTween = engine::Tween::scale(g->transform(), 0.f, timings.hideDuration);
          _hintHideTween.onComplete([this, self, field, timings] {
            // The shrink has already played, so this takes the instant path and does not scale the
            // hint again.
            if (engine::Component* o = self.get()) hide(*o, *field, timings, true);
          });
        },
        true);
    _hintHideTween.setLink(*self.get());
  });
}

void HintBubble::hide(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint, Timings timings, bool instant) {
  if (!_active) return;
  _active = false;
  // Stops the entrance and the pending wait, so neither goes on scaling the hint or starts a
  // second hide.
  kill();
  engine::CanvasGroup* group = hint.get();
  if (instant || !group) {
    destroyHint(owner, hint);
    return;
  }
  engine::Ref<engine::Component> self(&owner);
  engine::Ref<engine::CanvasGroup>* field = &hint;
  _hintHideTween = engine::Tween::scale(group->transform(), 0.f, timings.hideDuration);
  _hintHideTween.from(1.f).setEase(engine::Ease::Linear).onComplete([self, field] {
    if (engine::Component* o = self.get()) destroyHint(*o, *field);
  });
}

void HintBubble::kill() {
  _hintTween.kill();
  _hintHideTween.kill();
}

void HintBubble::destroyHint(engine::Component& owner, engine::Ref<engine::CanvasGroup>& hint) {
  if (engine::CanvasGroup* group = hint.get()) owner.gameObject().runtime().destroy(&group->gameObject());
  // With the field empty, a later show() returns at its null check.
  hint = nullptr;
}

}  // namespace VornCore

/*
 * Builds the short entrance tweens for popup parts and returns each one, so that the caller can
 * add a completion step or wait for its end.
 */
#include "game/ui/PopupReveal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTweens.h"

namespace VornCore::PopupReveal {

engine::Tween popIn(engine::Component& part, float duration, engine::Ease ease) {
  part.gameObject().setActive(true);
  engine::Tween tween = engine::Tween::scale(part.transform(), 1.f, duration);
  tween.from(0.f).setEase(ease);
  return tween;
}

engine::Tween fadeIn(engine::CanvasGroup& group, float duration) {
  engine::Tween tween = engine::fade(group, 1.f, duration);
  // Starts from 0 whatever the alpha is now, so a repeated show fades in from clear again.
  tween.from(0.f);
  return tween;
}

engine::Tween fadeIn(engine::CanvasGroup& group, float duration, engine::Ease ease) {
  engine::Tween tween = fadeIn(group, duration);
  tween.setEase(ease);
  return tween;
}

void setActive(engine::Component* part, bool active) {
  if (part) part->gameObject().setActive(active);
}

}  // namespace VornCore::PopupReveal

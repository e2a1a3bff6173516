/*
 * Fades a button in through its canvas group and passes its clicks on to onClick. awake finds both
 * components and throws when either is missing, so the later methods can count on them. The click
 * link lasts from onEnable to onDisable. _canvasTween holds the one running fade, which a new
 * timed show, a hide or a click ends.
 */
#include "game/ui/BasicButtonUI.h"

#include <stdexcept>

#include "engine/serial/Archive.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/ui/UiTweenHelpers.h"

namespace VornCore {

void BasicButtonUI::awake() {
  // A group linked in the scene wins; only an empty reference is looked up on this object.
  if (!_canvasGroup) _canvasGroup = getComponent<engine::CanvasGroup>();
  if (!_canvasGroup) throw std::runtime_error("[BasicButtonUI::Awake] _canvasGroup is null!");
  if (!_button) _button = getComponent<engine::Button>();
  if (!_button) throw std::runtime_error("[BasicButtonUI::Awake] _button is null!");
}

void BasicButtonUI::onEnable() {
  _click.connect(_button.get(), [this] { onButtonAction(); });
}

void BasicButtonUI::onDisable() { _click.disconnect(); }

void BasicButtonUI::show(float duration, std::function<void()> onComplete) {
  engine::CanvasGroup* group = _canvasGroup.get();
  if (!group) return;
  if (duration <= 0.f) {
    group->alpha = 1.f;
    // An instant show has no fade to complete: the completion is not called.
    group->blocksRaycasts = true;
    return;
  }
  resetCanvasTween();
  group->alpha = 0.f;
  // The completion holds a reference and checks it again, so a group that is gone by the end of
  // the fade is skipped while onComplete still runs.
  engine::Ref<engine::CanvasGroup> fading = group;
  _canvasTween = engine::fade(*group, 1.f, duration).onComplete([fading, onComplete = std::move(onComplete)] {
    if (engine::CanvasGroup* g = fading.get()) g->blocksRaycasts = true;
    if (onComplete) onComplete();
  });
}

void BasicButtonUI::hide() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) {
    group->blocksRaycasts = false;
    group->alpha = 0.f;
  }
  resetCanvasTween();
}

void BasicButtonUI::resetCanvasTween() { rewindAndKill(_canvasTween); }

void BasicButtonUI::onButtonAction() {
  resetCanvasTween();
  onClick.emit();
}

void BasicButtonUI::serialize(engine::Archive& ar) {
  ar("_canvasGroup", _canvasGroup);
  ar("_button", _button);
}

}  // namespace VornCore

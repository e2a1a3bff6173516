/*
 * Derives one visual state from the interactable flag, the canvas groups and the pointer flags,
 * and fades the target graphic to that state's tint. The pointer handlers only set a flag and
 * reapply the state. The last applied state is remembered, so update() can notice a change that
 * came from elsewhere.
 */
#include "engine/ui/Selectable.h"

#include "engine/serial/Archive.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void ColorBlock::serialize(Archive& ar) {
  ar("normalColor", normalColor);
  ar("highlightedColor", highlightedColor);
  ar("pressedColor", pressedColor);
  ar("selectedColor", selectedColor);
  ar("disabledColor", disabledColor);
  ar("colorMultiplier", colorMultiplier);
  ar("fadeDuration", fadeDuration);
}

void Selectable::awake() {
  // Only fills a gap; a graphic that has already been assigned is kept.
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
}

void Selectable::setInteractable(bool value) {
  if (_interactable == value) return;
  _interactable = value;
  applyState(false);
}

bool Selectable::isInteractable() const { return _interactable && CanvasGroup::interactableAt(gameObject()); }

// The order of the tests is the precedence. A pressed control stays Pressed when the pointer
// leaves it, since only release or disabling clears that flag.
Selectable::State Selectable::currentState() const {
  if (!isInteractable()) return State::Disabled;
  if (_pressed) return State::Pressed;
  if (_hovered) return State::Highlighted;
  return State::Normal;
}

void Selectable::applyState(bool instant) {
  // Recorded before the early return, so update() doesn't reapply the same state each time when
  // there is no tint to show.
  _shown = currentState();
  Graphic* g = targetGraphic.get();
  if (transition != Transition::ColorTint || !g) return;
  Color c = _shown == State::Disabled      ? colors.disabledColor
            : _shown == State::Pressed     ? colors.pressedColor
            : _shown == State::Highlighted ? colors.highlightedColor
                                           : colors.normalColor;
  // Alpha is scaled too, and nothing is clamped here: white with multiplier 0.5 becomes 0.5 in all
  // four channels.
  Color target{c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
               c.a * colors.colorMultiplier};
  g->crossFadeColor(target, instant ? 0.f : colors.fadeDuration);
}

void Selectable::update() {
  // A canvas group above may change interaction without telling.
  if (currentState() != _shown) applyState(false);
}

void Selectable::onDisable() {
  // Clears the pointer flags so that enabling the control again doesn't bring back an old press or
  // hover.
  _pressed = false;
  _hovered = false;
  applyState(true);
}

void Selectable::onPointerDown(PointerEventData&) {
  _pressed = true;
  applyState(false);
}
void Selectable::onPointerUp(PointerEventData&) {
  _pressed = false;
  applyState(false);
}
void Selectable::onPointerEnter(PointerEventData&) {
  _hovered = true;
  applyState(false);
}
void Selectable::onPointerExit(PointerEventData&) {
  _hovered = false;
  applyState(false);
}

void Selectable::serialize(Archive& ar) {
  ar("interactable", _interactable);
  ar("transition", transition);
  ar("colors", colors);
  ar("targetGraphic", targetGraphic);
}

}  // namespace engine

/*
 * Emits the click signal, but drops clicks while inactive or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::onPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) _onClick.emit();
}

}  // namespace engine

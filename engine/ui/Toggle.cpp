/*
 * Holds an on/off value and enables or disables the linked graphic to match it, on each change and
 * again whenever the component is enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/serial/Archive.h"

namespace engine {

void Toggle::setIsOn(bool value) {
  if (value == _isOn) return;
  setIsOnWithoutNotify(value);
  // Emitted last, so listeners already see the new value and the updated graphic.
  _onValueChanged.emit(value);
}

void Toggle::setIsOnWithoutNotify(bool value) {
  _isOn = value;
  showGraphic();
}

void Toggle::showGraphic() {
  if (Graphic* g = graphic.get()) g->setEnabled(_isOn);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  showGraphic();
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && isInteractable()) setIsOn(!_isOn);
}

void Toggle::serialize(Archive& ar) {
  Selectable::serialize(ar);
  ar("isOn", _isOn);
  ar("graphic", graphic);
}

}  // namespace engine

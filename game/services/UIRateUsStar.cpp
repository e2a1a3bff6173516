/*
 * Shows a star as lit or unlit by activating one image's object and deactivating the other's.
 */
#include "game/services/UIRateUsStar.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

void UIRateUsStar::serialize(engine::Archive& ar) {
  ar("_onImage", _onImage);
  ar("_offImage", _offImage);
}

void UIRateUsStar::setChecked(bool isChecked) {
  if (engine::Image* on = _onImage.get()) on->gameObject().setActive(isChecked);
  if (engine::Image* off = _offImage.get()) off->gameObject().setActive(!isChecked);
}

bool UIRateUsStar::isChecked() const {
  const engine::Image* on = _onImage.get();
  // The lit image's own active flag is the only state, so a star without that image reads as
  // unchecked.
  return on && on->gameObject().activeSelf();
}

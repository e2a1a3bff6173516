/*
 * Keeps an aim marker's rest position, shows or hides its area object, and detaches or deletes the
 * marker.
 */
#include "game/items/TargetArea.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/serial/Archive.h"

namespace VornCore {

// placeAtRest() must have run before this, since it fills _originLocalPos.
void BaseTargetArea::resetData() {
  Component::transform().setLocalPosition(_originLocalPos);
  hide();
}

void BaseTargetArea::unparent() { Component::transform().setParent(nullptr, true); }

// Removes the whole game object through its scene runtime, not just this component.
void BaseTargetArea::destroy() { gameObject().runtime().destroy(&gameObject()); }

void BaseTargetArea::placeAtRest() {
  _originLocalPos = {0.f, _initialForwardOffset, _zOffset};
  Component::transform().setLocalPosition(_originLocalPos);
}

void BaseTargetArea::setAreaActive(bool active) {
  if (engine::Transform* area = _area.get()) area->gameObject().setActive(active);
}

void BaseTargetArea::serialize(engine::Archive& ar) {
  ar("_area", _area);
  ar("_initialForwardOffset", _initialForwardOffset);
  ar("_zOffset", _zOffset);
}

}  // namespace VornCore

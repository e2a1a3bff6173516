/*
 * Accumulates horizontal touch travel into a clamped tilt and writes it to the item's rotation.
 * Each step measures from the touch stored before it, so resetData stores a fresh one as aiming
 * starts.
 */
#include "game/items/PogoDrillItemController.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "game/items/ItemMath.h"

namespace VornCore {

void PogoDrillItemController::initialize() {
  takeItem();
  BaseItemController::initialize();
}

void PogoDrillItemController::activate() {
  BaseItemController::activate();
  resetData();
}

void PogoDrillItemController::resetData() {
  _angle = 0.f;
  _prevMousePosition = touchPosition();
}

void PogoDrillItemController::cancel() {
  if (IItem* item = _item.get()) item->cancel();
  resetData();
}

void PogoDrillItemController::controlLogic() {
  engine::Vector3 touch = touchPosition();
  // The stored sum itself is clamped, so overshoot is dropped: at 120 a further drag right adds
  // nothing, and the first move left tilts back at once.
  _angle = std::clamp(_angle + (touch.x - _prevMousePosition.x) * perScreenWidth() * _speed, rotationalRange.x, rotationalRange.y);
  if (IItem* item = _item.get()) item->transform().setRotation(ItemMath::clockwise(_angle));
  _prevMousePosition = touch;
}

void PogoDrillItemController::serialize(engine::Archive& ar) {
  BaseItemController::serialize(ar);
  ar("_speed", _speed);
  ar("rotationalRange", rotationalRange);
}

}  // namespace VornCore

/*
 * Turns touch movement into marker movement: each control step applies the change since
 * _prevMousePosition, so the marker moves relative to the finger and does not jump to it.
 */
#include "game/items/MarkerItemController.h"

#include <algorithm>

#include "engine/serial/Archive.h"

namespace VornCore {

void MarkerItemController::initialize(BaseTargetArea& targetArea, float areaWidth, float areaHeight) {
  _targetArea = &targetArea;
  _clipAreaWidth = areaWidth;
  _clipAreaHeight = areaHeight;
  _clipAreaHalfWidth = areaWidth * 0.5f;
  takeItem();
  BaseItemController::initialize();
}

void MarkerItemController::activate() {
  BaseItemController::activate();
  // Without this the first step would measure from wherever an earlier drag ended.
  _prevMousePosition = touchPosition();
}

void MarkerItemController::cancel() {
  if (IItem* item = _item.get()) item->cancel();
  _prevMousePosition = touchPosition();
}

void MarkerItemController::controlLogic() {
  engine::Vector3 touch = touchPosition();
  if (BaseTargetArea* marker = _targetArea.get()) {
    engine::Transform& t = marker->transform();
    engine::Vector3 p = t.localPosition();
    const float ratio = perScreenWidth();
    p.x += (touch.x - _prevMousePosition.x) * ratio * _speed;
    p.y += (touch.y - _prevMousePosition.y) * ratio * _speed;
    // With an area width of 6, a marker at 2.8 dragged by 0.5 stops at 3; the excess is not
    // stored, so dragging back moves it at once.
    p.x = std::clamp(p.x, -_clipAreaHalfWidth, _clipAreaHalfWidth);
    p.y = std::clamp(p.y, 0.f, _clipAreaHeight);
    t.setLocalPosition(p);
    onMarkerMoved();
  }
  _prevMousePosition = touch;
}

void MarkerItemController::serialize(engine::Archive& ar) {
  BaseItemController::serialize(ar);
  ar("_speed", _speed);
}

}  // namespace VornCore

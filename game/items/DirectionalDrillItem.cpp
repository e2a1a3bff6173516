/*
 * Adds a second stage to a thrown tool: on landing it carves one circle, then launches a child
 * drill in a fixed direction. initialize turns the configured direction into a vector and shares
 * it with the controller, drawer, child and model, so the preview and the real run agree. landed
 * then starts the child before the thrown part is destroyed.
 */
#include "game/items/DirectionalDrillItem.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "game/items/DirectionalDrillItemDrawer.h"
#include "game/items/DirectionalDrillItemController.h"
#include "game/items/ExplosionEffect.h"
#include "game/items/ItemMath.h"
#include "game/terrain/AwakeCircleClipper.h"

namespace VornCore {

engine::Vector3 DirectionalDrillItem::directionFromType(Direction direction) {
  // The sine and cosine of 45 degrees, which keeps the diagonals at length 1, so _distance means
  // the same length in all eight directions.
  constexpr float d = 0.70710678f;
  switch (direction) {
    case Direction::Top: return {0.f, 1.f, 0.f};
    case Direction::TopRight: return {d, d, 0.f};
    case Direction::Right: return {1.f, 0.f, 0.f};
    case Direction::BottomRight: return {d, -d, 0.f};
    case Direction::Bottom: return {0.f, -1.f, 0.f};
    case Direction::BottomLeft: return {-d, -d, 0.f};
    case Direction::Left: return {-1.f, 0.f, 0.f};
    case Direction::TopLeft: return {-d, d, 0.f};
  }
  return engine::Vector3::zero();
}

void DirectionalDrillItem::initialize(IClipArea& clipArea, ItemDelegate* delegate) {
  // Worked out first, since the steps below all read it.
  _childDirection = directionFromType(_direction);
  ThrownItem::initialize(clipArea, delegate);
  auto* controller = dynamic_cast<DirectionalDrillItemController*>(_controller.get());
  if (controller) controller->setChildRun(_distance, _childDirection);
  // Passes the child run along with the arc's end points; the marker must exist because its
  // transform is the arc's target.
  if (auto* drawer = dynamic_cast<DirectionalDrillItemDrawer*>(_drawer.get()); drawer && _targetArea)
    drawer->initialize(clipArea, _startPoint.get(), _targetArea->transform(), _distance, _childDirection);
  if (DoubleDrillChildItem* child = _childDrill.get()) ItemMath::setUp(child->transform(), _childDirection);
  if (engine::Transform* model = _model.get()) ItemMath::setUp(*model, _childDirection);
}

void DirectionalDrillItem::landed() {
  _isMovementActive = false;
  transform().setPosition(_targetPosition);
  playExplosionEffect(transform().position(), 0.9f);
  if (AwakeCircleClipper* circle = _clipper.get()) {
    circle->updatePrevPositionWS();
    circle->forceBuildVertices();
    circle->clip();
  }
  // Comes before both destroy calls, because the child takes its starting point from the marker
  // and may have to leave this object's hierarchy.
  activateChildDrills();
  destroy(false);
  if (TargetArea<float>* marker = _targetArea.get()) marker->destroy();
}

void DirectionalDrillItem::activateChildDrills() {
  DoubleDrillChildItem* child = _childDrill.get();
  IClipArea* area = _clipArea.get();
  TargetArea<float>* marker = _targetArea.get();
  if (!child || !area) return;
  engine::Vector3 p = marker ? marker->transform().position() : transform().position();
  child->gameObject().setActive(true);
  // Moves the child up to this drill's grandparent, or to no parent if there is none, so it does
  // not stay under the drill being destroyed.
  engine::Transform* parent = transform().parent() ? transform().parent()->parent() : nullptr;
  child->transform().setParent(parent, true);
  child->transform().setPosition(p);
  ItemMath::setUp(child->transform(), _childDirection);
  // The target is the run's far end: from (2, 5, 0) heading Right with a distance of 10, it is
  // (12, 5, 0).
  child->initialize(*area, p + _childDirection * _distance, _childDirection);
  if (!child->isExecuted()) child->startDigging();
}

void DirectionalDrillItem::serialize(engine::Archive& ar) {
  ThrownItem::serialize(ar);
  ar("_distance", _distance);
  ar("_direction", _direction);
  ar("_childDrill", _childDrill);
  ar("_model", _model);
}

}  // namespace VornCore

/*
 * Builds the simple drill's dotted preview, from the model to the marker, and passes it to the
 * draw module with one direction for all dots. The list is rebuilt on each drawing, and
 * deactivate() stops the module.
 */
#include "game/items/DrillItemDrawer.h"

#include "engine/serial/Archive.h"
#include "game/draw/DrawPathService.h"
#include "game/draw/SimpleDrillDrawModule.h"
#include "game/items/DrillFlight.h"
#include "game/items/ItemMath.h"

namespace VornCore {

void DrillItemDrawer::initialize(IClipArea& clipArea, engine::Transform& targetPoint, engine::Transform* itemModel) {
  _targetPoint = &targetPoint;
  _itemModel = itemModel;
  BaseDrawer::initialize(clipArea);
  DrawPathService* service = DrawPathService::instance();
  // Without the service the module stays null, and onDrawLogic() then returns before touching the
  // list.
  _module = service ? service->bringModule<SimpleDrillDrawModule>() : nullptr;
}

void DrillItemDrawer::deactivate() {
  BaseDrawer::deactivate();
  if (SimpleDrillDrawModule* module = _module.get()) module->stop();
}

void DrillItemDrawer::onDrawLogic() {
  SimpleDrillDrawModule* module = _module.get();
  engine::Transform* marker = _targetPoint.get();
  if (!module || !marker) return;
  _pathPoints.clear();
  engine::Vector3 p = _itemModel ? _itemModel->position() : transform().position();
  engine::Vector3 t = marker->position();
  float step = module->stepDistance();
  _direction = ItemMath::direction(p, t);
  _currentDistance = 0.f;
  // The start point uses one piece of the pool: with a maxCount of 5 the loop adds at most 4 dots.
  _pathPoints.push_back(p);
  // One point less than the pool: the model point takes a piece too.
  for (int i = 0; i + 1 < module->maxCount(); ++i) {
    p = ItemMath::moveTowards(p, t, step);
    if (DrillFlight::hasArrivedTheTargetPosition(p, t)) break;
    // Only the stored copy gets the drawing depth; p keeps its own z, so it can still come within
    // the arrival tolerance of the marker.
    _pathPoints.push_back({p.x, p.y, _zPositionOffset});
    _currentDistance += step;
  }
  module->draw(_pathPoints, _direction);
}

void DrillItemDrawer::serialize(engine::Archive& ar) { ar("_zPositionOffset", _zPositionOffset); }

}  // namespace VornCore

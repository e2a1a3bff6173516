/*
 * Recomputes the throw arc in three dependent steps: motion data from the end points, points from
 * the motion, length from the points.
 */
#include "game/items/ArcItemDrawer.h"

#include "engine/serial/Archive.h"
#include "game/items/BallisticArc.h"

namespace VornCore {

void ArcItemDrawer::initialize(IClipArea& clipArea, engine::Transform* startPoint, engine::Transform& targetPoint) {
  _startPoint = startPoint;
  _targetPoint = &targetPoint;
  // This runs the virtual deactivate before takeModule, so an override must cope with having no
  // module yet.
  BaseDrawer::initialize(clipArea);
  takeModule();
  _motionData = {};
}

engine::Vector3 ArcItemDrawer::startPosition() const {
  return _startPoint ? _startPoint->position() : transform().position();
}

void ArcItemDrawer::calculatePathPoints() {
  engine::Transform* marker = _targetPoint.get();
  // Without a marker the last path, motion data and distance stay as they were.
  if (!marker) return;
  engine::Vector3 start = startPosition();
  _motionData = BallisticArc::bringMotionData(start, marker->position(), _maxHeight, _gravity);
  _pathPoints = BallisticArc::points(start, _motionData, _resolution);
  _totalDistance = BallisticArc::totalDistance(_pathPoints);
}

void ArcItemDrawer::serialize(engine::Archive& ar) {
  // initialize replaces the loaded launch point, even with null, and startPosition then falls back
  // to the drawer's own position.
  ar("_startPoint", _startPoint);
  ar("_maxHeight", _maxHeight);
  ar("_resolution", _resolution);
  ar("_gravity", _gravity);
}

}  // namespace VornCore

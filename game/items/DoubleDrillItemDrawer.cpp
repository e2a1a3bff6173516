/*
 * Builds the double drill's dotted preview as two parallel lists, points and directions, and hands
 * them to the draw module. The main path is laid first and the forks spend what is left of the
 * pool, so a long aim shortens the forks. Until initialize() has supplied a marker and a module,
 * nothing is drawn.
 */
#include "game/items/DoubleDrillItemDrawer.h"

#include <algorithm>

#include "engine/serial/Archive.h"
#include "game/draw/DoubleDrillDrawModule.h"
#include "game/draw/DrawPathService.h"
#include "game/items/DrillFlight.h"
#include "game/items/ItemMath.h"

namespace VornCore {

void DoubleDrillItemDrawer::initialize(IClipArea& clipArea, engine::Transform& targetPoint,
                                       engine::Transform* leftChildPoint, engine::Transform* rightChildPoint,
                                       engine::Transform* itemModel) {
  _targetPoint = &targetPoint;
  _leftChildPoint = leftChildPoint;
  _rightChildPoint = rightChildPoint;
  _itemModel = itemModel;
  BaseDrawer::initialize(clipArea);
  DrawPathService* service = DrawPathService::instance();
  _module = service ? service->bringModule<DoubleDrillDrawModule>() : nullptr;
}

void DoubleDrillItemDrawer::deactivate() {
  BaseDrawer::deactivate();
  if (DoubleDrillDrawModule* module = _module.get()) module->stop();
}

void DoubleDrillItemDrawer::onDrawLogic() {
  DoubleDrillDrawModule* module = _module.get();
  engine::Transform* marker = _targetPoint.get();
  if (!module || !marker) return;
  _pathPoints.clear();
  _directions.clear();
  engine::Vector3 p = _itemModel ? _itemModel->position() : transform().position();
  engine::Vector3 t = marker->position();
  float step = module->stepDistance();
  // A negative count is raised to 0 first, as the cast to an unsigned type would turn it into a
  // huge pool.
  std::size_t pool = std::size_t(std::max(module->maxCount(), 0));
  _direction = t - p;
  _currentDistance = 0.f;
  add(p, _direction);
  // Two pieces stay free for the fork starts.
  while (_pathPoints.size() + 2 < pool) {
    p = ItemMath::moveTowards(p, t, step);
    // Tested before adding, so no dot covers the marker. With the marker 1 away and a step of 0.4,
    // dots fall at 0.4 and 0.8 and the distance ends at 0.8.
    if (DrillFlight::hasArrivedTheTargetPosition(p, t)) break;
    add({p.x, p.y, _zPositionOffset}, _direction);
    _currentDistance += step;
  }
  childItemsDrawLogic(step, pool);
  module->draw(_pathPoints, _directions);
}

void DoubleDrillItemDrawer::childItemsDrawLogic(float stepDistance, std::size_t pool) {
  engine::Transform* right = _rightChildPoint.get();
  engine::Transform* left = _leftChildPoint.get();
  // With a pool of 10 the main loop stops at 8 points and the fork starts fill it. A pool of 2
  // already holds the model point, so the forks are dropped.
  if (!right || !left || _pathPoints.size() + 2 > pool) return;
  engine::Vector3 r = right->position(), l = left->position(), m = _targetPoint->position();
  add(m, r - m);
  add(m, l - m);
  engine::Vector3 rightWalker = m, leftWalker = m;
  // Each fork step takes two pieces.
  while (_pathPoints.size() + 2 <= pool) {
    rightWalker = ItemMath::moveTowards(rightWalker, r, stepDistance);
    leftWalker = ItemMath::moveTowards(leftWalker, l, stepDistance);
    // One test serves both walkers, because the controller sets both ends equally far from the
    // marker.
    if (DrillFlight::hasArrivedTheTargetPosition(rightWalker, r)) break;
    rightWalker.z = _zPositionOffset;
    leftWalker.z = _zPositionOffset;
    add(rightWalker, r - m);
    add(leftWalker, l - m);
    // Counted once per pair of dots, so the total is the main path plus one fork.
    _currentDistance += stepDistance;
  }
}

void DoubleDrillItemDrawer::serialize(engine::Archive& ar) { ar("_zPositionOffset", _zPositionOffset); }

}  // namespace VornCore

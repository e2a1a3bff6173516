/*
 * Traces the drill's bouncing path and lays preview dots along it. Each draw casts rays leg by leg
 * to gather the corners, then walks from the spawn point towards them in fixed steps, filling
 * parallel lists of positions and facings for the draw module. The corner list and the running
 * rotation carry over from leg to leg, so every trace starts by resetting both.
 */
#include "game/items/PogoDrillItemDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/serial/Archive.h"
#include "game/draw/DrawPathService.h"
#include "game/draw/PogoDrillDrawModule.h"
#include "game/items/DrillFlight.h"
#include "game/items/ItemMath.h"
#include "game/terrain/Border.h"

namespace VornCore {

void PogoDrillItemDrawer::initialize(IClipArea& clipArea) {
  BaseDrawer::initialize(clipArea);
  DrawPathService* service = DrawPathService::instance();
  // With no module, onDrawLogic still traces the corners but leaves the list of path points empty.
  _module = service ? service->bringModule<PogoDrillDrawModule>() : nullptr;
}

void PogoDrillItemDrawer::activate() {
  BaseDrawer::activate();
  _direction = transform().up();
}

void PogoDrillItemDrawer::deactivate() {
  BaseDrawer::deactivate();
  if (PogoDrillDrawModule* module = _module.get()) module->stop();
}

void PogoDrillItemDrawer::collectTargetPoints() {
  _raycastHitPoints.clear();
  _direction = transform().up();
  // Each bounce multiplies its turn onto this rotation, so it must start from the current facing
  // and not from what the last trace left.
  _angleCalculaterQuaternion = ItemMath::fromToRotation(engine::Vector3::up(), _direction);
  recursiveRaycast(transform().position(), _direction, _raycastHitPoints, 0.f);
}

void PogoDrillItemDrawer::recursiveRaycast(engine::Vector3 origin, engine::Vector3 direction,
                                           std::vector<engine::Vector3>& hits, float travelled) {
  // Both limits are tested before the cast, so the leg that crosses kMaxLength is kept whole: with
  // 1990 travelled, a 300 unit leg still adds its corner and the next call returns.
  if (int(hits.size()) >= kMaxLegs || travelled >= kMaxLength) return;
  engine::Vector3 u = direction.normalized();
  auto hit = engine::Physics3D::raycast(engine::Ray{origin, u}, kRayLength, std::uint32_t(_edgeLayerMask));
  // A miss adds no point, so if the first ray misses, the list stays empty and no dots are laid.
  if (!hit || !hit->collider) return;
  hits.push_back(hit->point);
  const Border* border = hit->collider->getComponent<Border>();
  if (!border || border->type() == BorderType::Top) return;
  float planar = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  float a = 0.f;
  if (planar >= 1e-15f) {
    float c = std::clamp(direction.y / planar, -1.f, 1.f);
    a = std::acos(c) * 180.f / std::numbers::pi_v<float>;
  }
  // The acos angle has no sign, so the border's side supplies it. Leaning 30 degrees clockwise
  // into a Right border gives a turn of -60, and the next leg leans 30 degrees the other way.
  float turn = 2.f * a * (border->type() == BorderType::Right ? -1.f : 1.f);
  _angleCalculaterQuaternion = _angleCalculaterQuaternion * ItemMath::clockwise(turn);
  engine::Vector3 next = _angleCalculaterQuaternion * engine::Vector3::up();
  // Start the next leg just off the wall, so the wall it left is not hit again at once.
  recursiveRaycast(hit->point + next * 0.001f, next, hits, travelled + hit->distance);
}

void PogoDrillItemDrawer::onDrawLogic() {
  collectTargetPoints();
  _currentDistance = 0.f;
  _pathPoints.clear();
  _directions.clear();
  PogoDrillDrawModule* module = _module.get();
  if (!module || _raycastHitPoints.empty()) {
    if (module) module->stop();
    return;
  }
  float step = module->stepDistance();
  // A negative count would turn into a huge std::size_t, so it is raised to 0 before the cast.
  std::size_t pool = std::size_t(std::max(module->maxCount(), 0));
  engine::Vector3 current = _spawnPoint ? _spawnPoint->position() : transform().position();
  engine::Vector3 facing = _direction;
  _pathPoints.push_back(current);
  _directions.push_back(facing);
  std::size_t corner = 0;
  // The pool bound also ends the walk when the step is 0 and the corner is never reached.
  while (corner < _raycastHitPoints.size() && _pathPoints.size() < pool) {
    engine::Vector3 target = _raycastHitPoints[corner];
    // The step is cut short at the corner, so a dot lands on it: with a step of 0.5 and a corner
    // 1.2 away, the dots fall at 0, 0.5, 1 and 1.2.
    engine::Vector3 next = ItemMath::moveTowards(current, target, step);
    _pathPoints.push_back(next);
    _directions.push_back(facing);
    if (DrillFlight::hasArrivedTheTargetPosition(next, target)) {
      ++corner;
      if (corner < _raycastHitPoints.size()) facing = ItemMath::direction(current, _raycastHitPoints[corner]);
    }
    _currentDistance += step;
    current = next;
  }
  module->draw(_pathPoints, _directions);
}

engine::GameObject* PogoDrillItemDrawer::debugCreateSphere(engine::Vector3 point, float scaleFactor) {
  return DrawPathService::debugCreateSphere(point, scaleFactor);
}

void PogoDrillItemDrawer::serialize(engine::Archive& ar) { ar("_spawnPoint", _spawnPoint); }

}  // namespace VornCore

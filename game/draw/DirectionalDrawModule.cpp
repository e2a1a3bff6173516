/*
 * Keeps two separate pools, filled together on initialize and hidden together by stop, while draw
 * places only the child run.
 */
#include "game/draw/DirectionalDrawModule.h"

#include "engine/serial/Archive.h"

namespace VornCore {

bool DirectionalDrawModule::draw(std::span<const engine::Vector3>, std::span<const engine::Vector3> pathPoints,
                                 engine::Vector3 direction) {
  // The one-entry span points at the by-value parameter, which lives until place returns; it gives
  // all the dots the same facing.
  return place(_childPathPoints, pathPoints, std::span<const engine::Vector3>(&direction, 1), _childScaleFactor);
}

void DirectionalDrawModule::stop() {
  hideFrom(_objects, 0);
  hideFrom(_childPathPoints, 0);
}

void DirectionalDrawModule::onGenerateObjects() {
  generatePool(_objectPrefab, _maxCount, _objects);
  generatePool(_pathPointPrefab, _childPathCount, _childPathPoints);
}

void DirectionalDrawModule::serialize(engine::Archive& ar) {
  BaseDrawModule::serialize(ar);
  ar("_childPathCount", _childPathCount);
  ar("_childScaleFactor", _childScaleFactor);
  ar("_childStepDistance", _childStepDistance);
  ar("_pathPointPrefab", _pathPointPrefab);
}

}  // namespace VornCore

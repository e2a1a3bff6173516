/*
 * Keeps the clip shapes found on an object and the subset that clips automatically, and passes
 * each digging call on to that subset. collect must run before initialize, which fills the subset
 * from what collect found.
 */
#include "game/items/ClipShapes.h"

#include <stdexcept>

namespace VornCore {

void ClipShapes::collect(engine::GameObject& object) {
  _clippers.clear();
  for (IClip* clip : object.getComponentsInChildren<IClip>()) _clippers.emplace_back(clip);
}

void ClipShapes::initialize(IClipArea& clipArea) {
  // Emptied first, so a repeated initialize does not drive a shape twice per step.
  _autoClippers.clear();
  for (const auto& clip : _clippers) {
    if (!clip) continue;
    clip->initialize(clipArea);
    if (clip->isAutoClipping()) _autoClippers.push_back(clip);
  }
  _initialized = true;
}

void ClipShapes::updatePrevPositions() {
  for (const auto& clip : _autoClippers)
    if (clip) clip->updatePrevPositionWS();
}

void ClipShapes::forceBuildVertices() {
  for (const auto& clip : _autoClippers)
    if (clip) clip->forceBuildVertices();
}

void ClipShapes::setMovementPhase(MovementPhase phase) {
  for (const auto& clip : _autoClippers)
    if (clip) clip->setMovementPhase(phase);
}

void ClipShapes::clip(const std::string& owner) {
  if (!_initialized) throw std::logic_error("[" + owner + "::clip] _clip is null!");
  for (const auto& clip : _autoClippers)
    if (clip) clip->clip();
}

}  // namespace VornCore

/*
 * Measures the spike's collider, enlarges that size by a margin and carves a rectangle of the
 * result. The clipper's size and position must be set before clip() runs.
 */
#include "game/obstacles/SpikeObstacle.h"

#include <algorithm>

#include "engine/serial/Archive.h"

namespace VornCore {

void SpikeObstacle::initialize() {
  if (engine::Collider2D* collider = _collider.get()) {
    engine::Vector3 extents = collider->bounds().extents;
    _size = {2.f * extents.x, 2.f * extents.y};
  }
  _clipSize = _size + engine::Vector2{_additionalClipSize, _additionalClipSize};
  if (AwakeRectClipper* rect = _rectClipper.get()) {
    // Margins above 0.2 grow upwards: 0.6 adds 0.3 on each side and lifts by 0.2, leaving 0.1
    // below for a centred clipper. The lift is added to the current position, so each further
    // initialize() would raise it again.
    float lift = std::max(0.f, (_additionalClipSize - 0.2f) / 2.f);
    rect->transform().setLocalPosition(rect->transform().localPosition() + engine::Vector3{0.f, lift, 0.f});
    rect->setSize(_clipSize.x, _clipSize.y);
  }
  if (TargetRect* box = _targetRectDebugger.get()) box->setSize({_clipSize.x, _clipSize.y, 0.f});
  clip();
}

void SpikeObstacle::clip() {
  if (AwakeRectClipper* rect = _rectClipper.get()) rect->clip();
}

void SpikeObstacle::serialize(engine::Archive& ar) {
  Obstacle::serialize(ar);
  ar("_collider", _collider);
  ar("_rectClipper", _rectClipper);
  ar("_targetRectDebugger", _targetRectDebugger);
  ar("_additionalClipSize", _additionalClipSize);
}

}  // namespace VornCore

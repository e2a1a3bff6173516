/*
 * Lays out the saw's channel from one size, carves it, then moves the blade along it in the
 * physics step. initialize() must run first: it redirects the inherited transform cache to the
 * blade, sets the clippers' sizes and only then clips. The override of fixedUpdate() does not call
 * the base, so the spin comes from the linked RotateItem instead.
 */
#include "game/obstacles/SawObstacle.h"

#include "engine/serial/Archive.h"
#include "engine/time/Time.h"

void SawObstacle::initialize() {
  _isInitialized = true;
  // Without a blade collider the cache still holds the obstacle's own transform from awake(), and
  // that is what gets placed and moved.
  if (engine::Collider2D* blade = _sawCollider.get()) _cachedTransform = &blade->transform();
  _direction = _initialDirection == Direction::Left ? -1.f : 1.f;
  _normalizedPos = _startNormalizedPos;
  const float sx = _size.x;
  const float sy = _size.y;
  if (engine::Transform* blade = _cachedTransform.get()) {
    engine::Vector3 p = blade->localPosition();
    blade->setLocalPosition({_startNormalizedPos * sx, p.y, p.z});
    blade->setLocalScale({sy, sy, blade->localScale().z});
  }
  // The radius is half of h, so the round ends meet the rectangle flush. Size 4 by 1.5 gives r =
  // 0.95, w = 4.2 and h = 1.9, with the circles centred at x = -2.1 and 2.1.
  const float r = sy / 2.f + 0.2f;
  const float w = sx + 0.2f;
  const float h = sy + 0.4f;
  if (AwakeCircleClipper* left = _leftCircleClipper.get()) {
    left->transform().setLocalPosition({-w / 2.f, 0.f, 0.f});
    left->setRadius(r);
  }
  if (AwakeCircleClipper* right = _rightCircleClipper.get()) {
    right->transform().setLocalPosition({w / 2.f, 0.f, 0.f});
    right->setRadius(r);
  }
  if (VornCore::AwakeRectClipper* rect = _rectClipper.get()) rect->setSize(w, h);
  if (VornCore::TargetRect* box = _targetRectDebugger.get()) box->setSize({w, h, 0.2f});
  if (VornCore::RotateItem* spin = _rotateItem.get()) spin->setSpeed(_rotateSpeed);
  clip();
}

void SawObstacle::clip() {
  if (VornCore::AwakeRectClipper* rect = _rectClipper.get()) rect->clip();
  if (AwakeCircleClipper* left = _leftCircleClipper.get()) left->clip();
  if (AwakeCircleClipper* right = _rightCircleClipper.get()) right->clip();
}

void SawObstacle::fixedUpdate() {
  if (!_isInitialized || !_moveSaw) return;
  // Speed is in channel lengths per second, so a longer channel makes the blade move faster.
  // Clamping before the turn keeps it from flipping again next step: 0.49 plus 0.02 becomes 0.5,
  // then 0.48.
  _normalizedPos += _direction * _speed * engine::Time::fixedDeltaTime();
  if (_normalizedPos <= -0.5f) {
    _normalizedPos = -0.5f;
    _direction = -_direction;
  } else if (_normalizedPos >= 0.5f) {
    _normalizedPos = 0.5f;
    _direction = -_direction;
  }
  if (engine::Transform* blade = _cachedTransform.get()) {
    engine::Vector3 p = blade->localPosition();
    blade->setLocalPosition({_size.x * _normalizedPos, p.y, p.z});
  }
}

void SawObstacle::serialize(engine::Archive& ar) {
  Obstacle::serialize(ar);
  ar("_moveSaw", _moveSaw);
  ar("_speed", _speed);
  ar("_initialDirection", _initialDirection);
  ar("_size", _size);
  ar("_startNormalizedPos", _startNormalizedPos);
  ar("_sawCollider", _sawCollider);
  ar("_rectClipper", _rectClipper);
  ar("_leftCircleClipper", _leftCircleClipper);
  ar("_rightCircleClipper", _rightCircleClipper);
  ar("_targetRectDebugger", _targetRectDebugger);
  ar("_rotateItem", _rotateItem);
}

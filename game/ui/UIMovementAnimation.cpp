/*
 * Moves the element each frame in update() on a sine of the game clock instead of a tween, so
 * _isActive switches it and no sequence is built. initialize() stores the origin and target that
 * update() works from.
 */
#include "game/ui/UIMovementAnimation.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace VornCore {

void UIMovementAnimation::initialize() {
  UIBaseAnimation::initialize();
  _origin = target().localPosition();
  _cached = &target();
  if (!_parentCanvas) _parentCanvas = target().gameObject().getComponentInParent<engine::Canvas>();
}

void UIMovementAnimation::update() {
  engine::Transform* moved = _cached.get();
  if (!_isActive || !moved) return;
  // Outside any canvas the element moves in plain local units.
  engine::Canvas* canvas = _parentCanvas.get();
  float scale = canvas ? canvas->scaleFactor() : 1.f;
  engine::Vector3 p = moved->localPosition();
  // With scale 2, displacement 10 and a sine of 1 the element sits 20 above its origin. Only y is
  // replaced, so x and z set elsewhere survive.
  p.y = _origin.y + scale * std::sin(engine::Time::time() * _speed) * _displacement;
  moved->setLocalPosition(p);
}

void UIMovementAnimation::serialize(engine::Archive& ar) {
  UIBaseAnimation::serialize(ar);
  ar("_displacement", _displacement);
  ar("_speed", _speed);
  ar("_parentCanvas", _parentCanvas);
}

}  // namespace VornCore

/*
 * Turns the cached transform a little each rendered frame while active. The chosen axis becomes a
 * vector in onEnable(), so a changed _axis takes effect at the next enable, whereas setSpeed() and
 * deactivate() act from the next update.
 */
#include "game/obstacles/RotateItem.h"

#include "engine/core/Quaternion.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"

namespace VornCore {

void RotateItem::onEnable() {
  switch (_axis) {
    case Axis::Up: _axs = {0.f, 1.f, 0.f}; break;
    case Axis::Forward: _axs = {0.f, 0.f, 1.f}; break;
    case Axis::Right: _axs = {1.f, 0.f, 0.f}; break;
  }
}

void RotateItem::update() {
  if (!_isActive) return;
  engine::Transform* t = _cachedTransform.get();
  if (!t) return;
  t->setLocalRotation(t->localRotation() * engine::Quaternion::angleAxis(_angularSpeed * engine::Time::deltaTime(), _axs));
}

void RotateItem::serialize(engine::Archive& ar) {
  ar("_axis", _axis);
  ar("_angularSpeed", _angularSpeed);
  ar("_isActive", _isActive);
}

}  // namespace VornCore

/*
 * Turns a UI rectangle a little on each update, taking the component's own rectangle when none is
 * linked.
 */
#include "game/ui/RotaterUI.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"

namespace VornCore {

void RotaterUI::serialize(engine::Archive& ar) {
  ar("_rotateSpeed", _rotateSpeed);
  ar("_rectTransform", _rectTransform);
}

void RotaterUI::awake() {
  if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
}

void RotaterUI::update() {
  engine::RectTransform* rect = _rectTransform.get();
  if (!rect) return;
  // Scaling by the frame time keeps the speed independent of frame rate: 90 at 0.02 s adds 1.8.
  rect->setLocalRotation(rect->localRotation() *
                         engine::Quaternion::euler({0.f, 0.f, _rotateSpeed * engine::Time::deltaTime()}));
}

}  // namespace VornCore

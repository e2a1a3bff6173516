/*
 * Moves the object toward the mouse each frame and tweens its scale when button 0 goes down or up.
 */
#include "game/debug/CPIHand.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace Vorn::UI {

void CPIHand::update() {
  const engine::Input& input = engine::Input::current();
  engine::Transform& t = transform();
  const engine::Vector2 mouse = input.mousePosition();
  const engine::Vector3 target{mouse.x, mouse.y, 0.f};
  const engine::Vector3 toTarget = target - t.position();
  const float step = maxSpeed * engine::Time::deltaTime();
  const float distance = toTarget.magnitude();
  // Snapping within one step avoids overshoot and a division by zero distance. At speed 4000 and
  // 0.01 s the step is 40, so a gap of 100 shrinks to 60.
  t.setPosition(distance <= step ? target : t.position() + toTarget * (step / distance));

  if (input.getMouseButtonDown(0)) {
    // Ends a running tween first, or a quick click would leave two fighting over the scale.
    engine::Tween::killAll(t);
    engine::Tween::scale(t, scaleOnPress, kPressTweenDuration);
  }
  if (input.getMouseButtonUp(0)) {
    engine::Tween::killAll(t);
    engine::Tween::scale(t, 1.f, kPressTweenDuration);
  }
}

void CPIHand::serialize(engine::Archive& ar) {
  ar("scaleOnPress", scaleOnPress);
  ar("maxSpeed", maxSpeed);
}

}  // namespace Vorn::UI

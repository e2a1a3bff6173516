#pragma once

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

// Small vector steps the tools share: a capped step toward a point, a unit direction that reads
// zero for coincident points, and turning a transform so its up axis follows a direction.
namespace ItemMath {

inline constexpr float kSamePointDistance = 0.00001f;

// `current` moved toward `target` by at most maxDelta; exactly `target` once within reach.
inline engine::Vector3 moveTowards(engine::Vector3 current, engine::Vector3 target, float maxDelta) {
  engine::Vector3 d = target - current;
  float distance = d.magnitude();
  if (distance <= maxDelta || distance == 0.f) return target;
  return current + d / distance * maxDelta;
}

// Unit vector from `from` to `to`; zero when they are closer than kSamePointDistance.
inline engine::Vector3 direction(engine::Vector3 from, engine::Vector3 to) {
  engine::Vector3 d = to - from;
  float m = d.magnitude();
  return m > kSamePointDistance ? d / m : engine::Vector3::zero();
}

// The same in the x-y plane (z 0).
inline engine::Vector3 planarDirection(engine::Vector3 from, engine::Vector3 to) {
  return direction({from.x, from.y, 0.f}, {to.x, to.y, 0.f});
}

// The shortest rotation that turns `from` into `to` (both non-zero).
inline engine::Quaternion fromToRotation(engine::Vector3 from, engine::Vector3 to) {
  engine::Vector3 a = from.normalized();
  engine::Vector3 b = to.normalized();
  float d = engine::Vector3::dot(a, b);
  if (d < -0.999999f) {
    engine::Vector3 axis = engine::Vector3::cross({1.f, 0.f, 0.f}, a);
    if (axis.sqrMagnitude() < 1e-6f) axis = engine::Vector3::cross({0.f, 1.f, 0.f}, a);
    return engine::Quaternion::angleAxis(180.f, axis.normalized());
  }
  engine::Vector3 c = engine::Vector3::cross(a, b);
  return engine::Quaternion{c.x, c.y, c.z, 1.f + d}.normalized();
}

// Turns the transform so its world up axis points along `up`; a zero vector leaves it as it is.
inline void setUp(engine::Transform& transform, engine::Vector3 up) {
  if (up.sqrMagnitude() < 1e-12f) return;
  transform.setRotation(fromToRotation(engine::Vector3::up(), up));
}

// A turn of `degrees` about (0, 0, -1): clockwise on screen for positive angles.
inline engine::Quaternion clockwise(float degrees) { return engine::Quaternion::angleAxis(degrees, {0.f, 0.f, -1.f}); }

}  // namespace ItemMath

/*
 * Describes a capsule for the physics world and computes its world bounds by boxing the two round
 * ends, with the same scaling rules as makeShape.
 */
#include "engine/physics3d/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

Bounds CapsuleCollider::bounds() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  const float scales[3] = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
  int along = std::clamp(direction, 0, 2);
  // Radius 0.5, height 2, direction 1 and scale (1, 2, 3) give r = 1.5 and reach = 2 * 2 * 0.5 -
  // 1.5 = 0.5.
  float r = 0.f;
  for (int i = 0; i < 3; ++i)
    if (i != along) r = std::max(r, radius * scales[i]);
  // The segment between the centres of the two ends, in world space.
  float reach = std::max(height * scales[along] * 0.5f - r, 0.f);
  Vector3 axis;
  (along == 0 ? axis.x : along == 1 ? axis.y : axis.z) = 1.f;
  Vector3 middle = t.transformPoint(center);
  Vector3 offset = t.rotation() * axis * reach;
  Bounds b{middle + offset, {r, r, r}};
  // Two opposite corners of the other end's box are enough to take in all of it.
  b.encapsulate(middle - offset - Vector3{r, r, r});
  b.encapsulate(middle - offset + Vector3{r, r, r});
  return b;
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

void CapsuleCollider::serialize(Archive& ar) {
  Collider::serialize(ar);
  ar("radius", radius);
  ar("height", height);
  ar("direction", direction);
}

}  // namespace engine

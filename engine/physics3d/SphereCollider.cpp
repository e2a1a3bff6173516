/*
 * Derives a sphere's world bounds and hands out its shape in the object's frame, unscaled.
 */
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

Bounds SphereCollider::bounds() const {
  Vector3 s = transform().lossyScale();
  // Absolute values keep mirrored scales positive: radius 0.5 at scale (1, -3, 2) gives 1.5.
  float r = radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
  return {transform().transformPoint(center), {r, r, r}};
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void SphereCollider::serialize(Archive& ar) {
  Collider::serialize(ar);
  ar("radius", radius);
}

}  // namespace engine

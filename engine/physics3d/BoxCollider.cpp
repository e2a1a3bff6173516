/*
 * Computes a box's world bounds from its eight transformed corners and gives the physics world its
 * unscaled size.
 */
#include "engine/physics3d/BoxCollider.h"

#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

Bounds BoxCollider::bounds() const {
  const Transform& t = transform();
  Vector3 half = size * 0.5f;
  Bounds result{t.transformPoint(center - half), Vector3::zero()};
  for (int corner = 1; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of corner pick the x, y and z side: 5 is +x, -y, +z. Corner 0 already
    // started the box.
    Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z};
    result.encapsulate(t.transformPoint(center + local));
  }
  return result;
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center;
  s.size = size;
  return s;
}

void BoxCollider::serialize(Archive& ar) {
  Collider::serialize(ar);
  ar("size", size);
}

}  // namespace engine

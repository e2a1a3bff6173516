#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

// A capsule along one axis of its object (direction 0 x, 1 y, 2 z). The height counts both
// rounded ends and is scaled by that axis; the radius by the larger of the two others. A height
// below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

  Bounds bounds() const override;
  ColliderShape shape() const override;

  void serialize(Archive& ar) override;
};

}  // namespace engine

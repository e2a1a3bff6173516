#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics3d/Collider.h"

namespace engine {

// A box in its object's frame, turned and scaled with it.
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one();

  // Exact, from the transform; works without a physics world.
  Bounds bounds() const override;
  ColliderShape shape() const override;

  void serialize(Archive& ar) override;
};

}  // namespace engine

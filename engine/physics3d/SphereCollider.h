#pragma once

#include "engine/physics3d/Collider.h"

namespace engine {

// A sphere in its object's frame; the largest axis of the object's scale scales the radius.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  Bounds bounds() const override;
  ColliderShape shape() const override;

  void serialize(Archive& ar) override;
};

}  // namespace engine

#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics3d/Collider.h"

namespace engine {

// A box in its object's frame, turned and scaled with it. It answers its world bounds and ray
// casts; the 3D contacts come later.
class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();

  // The world-space box around the rotated and scaled collider.
  Bounds bounds() const override;
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) override;

  void serialize(Archive& ar) override;
};

}  // namespace engine

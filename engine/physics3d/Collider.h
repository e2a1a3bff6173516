#pragma once

#include <optional>

#include "engine/core/Ray.h"
#include "engine/physics3d/Bounds.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

// Base of the 3D colliders: a trigger flag, world bounds and a ray test.
class Collider : public Component {
 public:
  bool isTrigger = false;

  virtual Bounds bounds() const = 0;
  // Where the ray first enters the shape within maxDistance; none when it starts inside.
  virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) = 0;

  void serialize(Archive& ar) override;
};

}  // namespace engine

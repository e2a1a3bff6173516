#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Ray.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {

// Queries over the 3D colliders of the current scene runtime.
class Physics3D {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  Physics3D() = delete;

  // The nearest hit within maxDistance on an active, enabled collider whose object's layer is in
  // layerMask (triggers included). A collider holding the ray's origin is not hit.
  static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine

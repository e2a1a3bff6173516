#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Plane.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/RaycastHit.h"

// Pointer ray casts through the main camera.
class PhysicsHelper {
 public:
  // How far raycast reaches.
  static constexpr float kRaycastDistance = 1000.f;

  // raycastPlane at the current pointer position (touch 0, else the mouse).
  static engine::Vector3 raycastPlane(const engine::Plane& plane);
  // Where the main camera's ray through the screen position meets the plane, even behind the
  // camera; the ray's origin when it runs parallel to the plane. Zero without a main camera.
  static engine::Vector3 raycastPlane(const engine::Plane& plane, engine::Vector2 screenPosition);
  // The main camera's ray through the pointer against the 3D colliders of layerMask, up to
  // maxDistance; none without a main camera.
  static std::optional<engine::RaycastHit> raycast(std::uint32_t layerMask, float maxDistance = kRaycastDistance);
};

#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {
class Transform;
}

// Planar UV projection over the x-z extent of a bounds.
class MeshHelper {
 public:
  // A copy of mesh whose every vertex's UV is projectUV of it.
  static std::shared_ptr<engine::Mesh> projectUVS(const engine::Mesh& mesh, const engine::Transform& transform,
                                                  const engine::Bounds& bounds);
  // The world position's place in bounds along x and z, each clamped to 0..1 (0 on a flat axis).
  static engine::Vector2 projectUV(const engine::Transform& transform, const engine::Bounds& bounds,
                                   engine::Vector3 position);
};

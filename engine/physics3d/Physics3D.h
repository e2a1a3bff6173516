#pragma once

// The 3D physics world on Bullet, run by the scene runtime as a system, and the static facade
// that game code queries (bound to the newest world alive, like Physics2D).
//
// One physics step: refilter when the layer matrix changed; build what was enabled or changed
// since the last step and follow moved transforms (static colliders and triggers move, bodies
// moved by code teleport); turn the queued forces into velocities, apply drag and clamp the
// spins; step Bullet once by the fixed step; clamp the spins again and write dynamic poses back
// to the transforms; then deliver the enter and exit notices of contacts and triggers that the
// step found, skipping any whose collider or object a previous handler destroyed or deactivated.
// Bullet's step calls no game code, so nothing is created or destroyed inside it.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "engine/core/ScopedBinding.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

class Physics3D : public RuntimeSystem {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // Adds itself to the runtime's systems and becomes the current world.
  explicit Physics3D(SceneRuntime& runtime);
  ~Physics3D() override;
  Physics3D(const Physics3D&) = delete;
  Physics3D& operator=(const Physics3D&) = delete;

  // The newest world alive, or null: what the static queries read. Components reach the world
  // of their own runtime instead.
  static Physics3D* current();

  void physicsStep(float fixedDelta) override;

  // ---- facade over the current world (queries find nothing when there is none)
  static Vector3 gravity();
  static void setGravity(Vector3 gravity);
  // The nearest hit within maxDistance along the direction (normalized here) on an active,
  // enabled collider whose layer is in layerMask, triggers included. A collider holding the
  // origin is not hit.
  static std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::uint32_t layerMask = kAllLayers);
  static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                           std::uint32_t layerMask = kAllLayers);

  // The Bullet side, for the physics components only (defined in BulletWorld.h).
  struct World;
  struct ColliderState;
  struct BodyState;
  World& world() { return *_world; }

 private:
  SceneRuntime& _runtime;
  std::unique_ptr<World> _world;
  ScopedBinding<Physics3D> _binding{this};
};

}  // namespace engine

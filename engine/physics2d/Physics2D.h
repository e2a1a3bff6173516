#pragma once

// The 2D physics world on Box2D, run by the scene runtime as a system, and the static facade that
// game code queries (bound to the newest world alive, like Time).
//
// One physics step: apply queued body and collider changes, push the poses of transforms that
// code moved, step Box2D (8 velocity, 3 position iterations), write the poses Box2D moved back to
// transforms, deliver the contact and trigger notices recorded during the step, then check joint
// break forces. No body or fixture is created or destroyed inside Box2D's step: changes asked for
// then wait in a queue. Only contacts that a ContactReceiver2D (on the collider's object or its
// body's) hears are recorded; the notice rules are stated in internal/ContactNotices2D.h.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ScopedBinding.h"
#include "engine/core/Vector2.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.f;
  float fraction = 0.f;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D : public RuntimeSystem {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  // Adds itself to the runtime's systems and becomes the current world.
  explicit Physics2D(SceneRuntime& runtime);
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The newest world alive, or null: what the static queries read. Components reach the world
  // of their own runtime instead.
  static Physics2D* current();

  void physicsStep(float fixedDelta) override;

  // ---- facade over the current world (queries read nothing when there is none)
  // Query results point at live colliders and stay valid until a collider is freed: through the
  // current frame for colliders destroyed with SceneRuntime::destroy (freed at its end), never
  // past a destroyImmediate. Keep a Ref<Collider2D> to hold one across frames.
  static Vector2 gravity();
  static void setGravity(Vector2 gravity);
  // Edits the runtime's layer matrix, which the 3D world shares.
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(int layerA, int layerB);
  // Colliders (triggers included) whose shapes overlap, in creation order.
  static std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> overlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                std::uint32_t layerMask = kAllLayers);
  // The closest hit along the ray; empty when nothing is hit.
  static RaycastHit2D raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              std::uint32_t layerMask = kAllLayers);

  // The Box2D side, for the physics components only (defined in internal/Box2DWorld.h).
  struct World;
  World& world() { return *_world; }

 private:
  SceneRuntime& _runtime;
  std::unique_ptr<World> _world;
  ScopedBinding<Physics2D> _binding{this};
};

}  // namespace engine

#pragma once

// The Box2D side of Physics2D; included by the physics components' sources only, never by a
// public header, so Box2D stays out of everything that uses the engine.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/ContactNotices2D.h"
#include "engine/physics2d/internal/FixtureDiff.h"
#include "engine/physics2d/internal/FixtureSink.h"

namespace engine {

// The world box of one child of a fixture. Box2D keeps one only while the body is simulated; a
// fixture of a body that is not has none, so its box comes from the shape and the body's pose.
b2AABB fixtureBox(const b2Fixture& fixture, int child);

struct Physics2D::World : b2ContactListener, b2ContactFilter {
  explicit World(SceneRuntime& runtime);
  ~World() override;

  SceneRuntime& runtime;
  b2World world;
  b2Body* ground = nullptr;  // the far end of joints without a connected body
  std::uint32_t filteredVersion = 0;  // of the runtime's layer matrix the fixtures were filtered by
  bool stepping = false;
  // Set while shapes are rebuilt in place, whose contacts end without an exit notice.
  bool rebuilding = false;

  std::vector<Ref<Rigidbody2D>> bodies;
  std::vector<Ref<Collider2D>> colliders;
  std::vector<Ref<HingeJoint2D>> joints;
  std::vector<Ref<Collider2D>> pendingColliders;
  ContactNotices2D notices;

  // The world of the component's runtime; null when that runtime has no such physics.
  static World* of(const Component& component);

  // ---- bodies
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  // ---- colliders: (re)attach to the nearest enabled body above, or the static body
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider);
  void requestBuild(Collider2D& collider);
  // Builds the collider's shapes; on the same body it keeps the fixtures whose shape is unchanged
  // and creates or destroys only the difference, waking what the changed ones touch. reattach
  // searches the parents for the body again; a shape change keeps the body it has.
  void build(Collider2D& collider, bool reattach = true);
  // The steps of build.
  struct ChangedArea;
  Rigidbody2D* carrierOf(Collider2D& collider, bool reattach);
  static std::vector<PendingShape> shapesOf(const Collider2D& collider, const Rigidbody2D* carrier);
  void dropReplaced(Collider2D& collider, const FixtureDiff& diff, ChangedArea& changed);
  static void markBuilt(Collider2D& collider, Rigidbody2D* carrier, b2Body* body, int layer);
  static void addMissing(Collider2D& collider, const std::vector<PendingShape>& shapes, const FixtureDiff& diff,
                         ChangedArea& changed);
  void destroyFixtures(Collider2D& collider, bool wakeTouching);
  b2Body& staticBodyOf(Collider2D& collider);
  void releaseStaticBody(Collider2D& collider);
  void refilter();
  std::uint32_t maskOf(int layer) const { return runtime.layerMatrix().mask(layer); }
  // ---- joints
  void addJoint(HingeJoint2D& joint);
  void removeJoint(HingeJoint2D& joint);
  void createJoint(HingeJoint2D& joint);

  // ---- the step
  void pushTransforms(float dt);
  void pullTransforms();
  void pushPose(Rigidbody2D& body);
  void pullPose(Rigidbody2D& body);
  void applyPending();
  void checkJoints(float dt);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
};

// Conversions at the Box2D boundary.
inline b2Vec2 toB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline Collider2D* colliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
// Angle about z of a rotation, radians.
float planarAngle(const Quaternion& rotation);

}  // namespace engine

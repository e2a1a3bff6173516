#pragma once

// The Bullet side of Physics3D; included by the physics components' sources only.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

// What a Bullet object's user index says its user pointer is.
enum BulletOwner : int { kOwnedByCollider = 1, kOwnedByBody = 2 };

// A collider as built: its shape, and either its own Bullet object (static colliders, triggers)
// or its place in its body's compound shape.
struct Physics3D::ColliderState {
  Physics3D::World* world = nullptr;  // the world it is registered with; cleared by the world's end
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  Ref<Rigidbody> body;  // the body whose compound holds the shape (solid colliders on a body)
  Ref<Rigidbody> owner;  // the body it belongs to (triggers too); empty when static
  bool built = false;
  ColliderShape builtShape;
  Vector3 builtScale;
  bool builtTrigger = false;
  int builtLayer = 0;
  btTransform builtPose;  // world pose of the own object, or the pose in the body's frame
};

struct Physics3D::BodyState {
  Physics3D::World* world = nullptr;
  btCompoundShape compound{false};
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  bool shapeDirty = true;
  bool builtKinematic = false;
  int builtLayer = 0;
  Vector3 syncedPosition;  // pose last exchanged with the transform
  Quaternion syncedRotation;
};

// One touching pair of colliders, ids in order.
struct ContactPair3D {
  ObjectId a;
  ObjectId b;
  bool trigger = false;
  Vector3 relativeVelocity;  // of b relative to a
  friend bool operator<(const ContactPair3D& x, const ContactPair3D& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
  }
};

struct Physics3D::World : btOverlapFilterCallback {
  explicit World(SceneRuntime& runtime);
  ~World() override;

  SceneRuntime& runtime;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  bool stepping = false;
  std::uint32_t filteredVersion = 0;

  std::vector<Ref<Rigidbody>> bodies;
  std::vector<Ref<Collider>> colliders;
  std::vector<ContactPair3D> touching;  // after the last step
  std::vector<ContactPair3D> found;     // this step's, reused

  // The world of the component's runtime; null when that runtime has no such physics.
  static World* of(const Component& component);

  void addBody(Rigidbody& body);
  void removeBody(Rigidbody& body);
  void addCollider(Collider& collider);
  void removeCollider(Collider& collider);

  // Builds what changed and follows moved transforms; never inside Bullet's step.
  void sync();
  void syncBody(Rigidbody& body);
  void syncCollider(Collider& collider);
  void rebuildCompound(Rigidbody& body);
  void clearCompound(BodyState& body);
  void unbuild(Collider& collider);
  void readd(btCollisionObject& object);
  void refilter();

  void applyForces(float dt);
  void pullTransforms();
  void collectPairs();
  void deliverNotices();

  // The nearest hit; with only given, on that collider alone.
  std::optional<RaycastHit> castRay(const Ray& ray, float maxDistance, std::uint32_t mask, Collider* only);
  Collider* colliderAt(const btCollisionObject* object, int childIndex) const;
  int layerOf(const btCollisionObject* object) const;
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// Conversions at the Bullet boundary.
inline btVector3 toBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

}  // namespace engine

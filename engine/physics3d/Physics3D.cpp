/*
 * Runs 3D physics on top of Bullet. Enabled bodies and colliders are only listed at first; sync
 * builds them, and later compares their current values with the ones they were built from.
 * physicsStep syncs, applies forces and drag, steps Bullet, copies poses back to the transforms,
 * then compares this step's touching pairs with the last step's to send enter and exit notices.
 * Ray casts sync as well, so they see changes made since the last step. Each Bullet object points
 * back to its collider or body, and its user index tells which.
 */
#include "engine/physics3d/Physics3D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics3d/BulletWorld.h"
#include "engine/physics3d/ContactReceiver3D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

template <class T>
void eraseRef(std::vector<Ref<T>>& list, const T& item) {
  // Compares ids, so the listed objects themselves are not read.
  std::erase_if(list, [&](const Ref<T>& r) { return r.id() == item.id(); });
}

Vector3 absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }
float largest(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
float axis(Vector3 v, int index) { return index == 0 ? v.x : index == 1 ? v.y : v.z; }

// Bullet shape of a collider at the given scale.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& s, Vector3 scale) {
  switch (s.kind) {
    case ColliderShape::Kind::Sphere:
      // The floor of 1e-4 keeps the radius positive when the radius or the scale is zero. Scale
      // (1, -3, 2) turns radius 0.5 into 1.5.
      return std::make_unique<btSphereShape>(std::max(s.radius * largest(scale), 1e-4f));
    case ColliderShape::Kind::Capsule: {
      int along = std::clamp(s.direction, 0, 2);
      float others = 0.f;
      for (int i = 0; i < 3; ++i)
        if (i != along) others = std::max(others, std::abs(axis(scale, i)));
      float radius = std::max(s.radius * others, 1e-4f);
      // Bullet's capsule height leaves out the round ends. Radius 0.5 and height 2 along y at
      // scale (1, 2, 3) give radius 1.5 and a straight part of 2 * 2 - 3 = 1; a negative result
      // becomes 0, which is a sphere.
      float straight = std::max(s.height * std::abs(axis(scale, along)) - 2.f * radius, 0.f);
      if (along == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
      if (along == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
      return std::make_unique<btCapsuleShape>(radius, straight);
    }
    case ColliderShape::Kind::Box:
      break;
  }
  // A mirrored object has a negative scale, while half extents must be positive.
  Vector3 half = absolute(Vector3::scale(s.size, scale)) * 0.5f;
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Flat faces and sharp edges, as the shape says: ray casts hit the box itself, not a rounded one.
  box->setMargin(0.f);
  return box;
}

// Pose of a collider's shape in the world.
btTransform worldPose(const Collider& c) {
  const Transform& t = c.transform();
  return btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.center)));
}

// Carries no scale: scale is baked into the shapes by makeShape, and a change of it makes
// syncCollider build again.
btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

// Exact comparison on purpose of change detection: any difference at all counts as a move.
bool samePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

bool receives(const GameObject& object) { return !object.isDestroyed() && object.activeInHierarchy(); }

Collider* colliderById(ObjectId id) {
  // The cast is unchecked, so the id must be one taken from a collider, as those in ContactPair3D
  // are.
  Object* object = Object::find(id);
  return object ? static_cast<Collider*>(object) : nullptr;
}

// The nearest hit on colliders of the mask, skipping any that hold the origin. With a collider
// given, every hit is that collider's.
class NearestRay : public btCollisionWorld::RayResultCallback {
 public:
  NearestRay(const Physics3D::World& world, std::uint32_t mask, Collider* only)
      : _world(world), _mask(mask), _only(only) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A body's colliders can be on different layers, so the body itself passes here and
    // addSingleResult tests the layer of the collider hit.
    return object->getUserIndex() == kOwnedByBody || ((_mask >> (_world.layerOf(object) & 31)) & 1u);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in m_triangleIndex; a plain shape has
    // no such info and gets -1, which colliderAt ignores for colliders with their own object.
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = _only ? _only : _world.colliderAt(result.m_collisionObject, child);
    // Returning the unchanged fraction rejects the hit and lets Bullet go on looking as far as
    // before. Returning a smaller one, as the end of the method does, cuts the ray short there,
    // which is how the nearest hit wins.
    if (!c || !((_mask >> (c->layer() & 31)) & 1u)) return m_closestHitFraction;
    if (result.m_hitFraction <= 0.f) return m_closestHitFraction;  // starts inside
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return m_closestHitFraction;
  }

  Collider* collider = nullptr;
  btVector3 normal;

 private:
  const Physics3D::World& _world;
  std::uint32_t _mask;
  Collider* _only;
};

}  // namespace

std::optional<RaycastHit> Physics3D::World::castRay(const Ray& ray, float maxDistance, std::uint32_t mask, Collider* only) {
  // Written as a negated test so that NaN is turned away along with zero and negative distances.
  if (!(maxDistance > 0.f) || ray.direction == Vector3::zero()) return std::nullopt;
  // Brings in fields and transforms changed since the last step. During Bullet's step it does
  // nothing, and the ray meets the world as last built.
  sync();
  // Bullet needs a finite segment; beyond a million units there is no level.
  float length = std::min(maxDistance, 1.0e6f);
  btVector3 from = toBt(ray.origin), to = toBt(ray.getPoint(length));
  NearestRay callback(*this, mask, only);
  if (only) {
    ColliderState* s = only->_state.get();
    if (!s || !s->built) return std::nullopt;
    btCollisionObject* object = s->object.get();
    // A solid collider on a body has no Bullet object of its own. Its own shape is tested at its
    // world pose, and the body's object only stands in as the one Bullet requires. The child index
    // is then missing, which is why NearestRay takes the collider from only.
    btTransform pose = object ? object->getWorldTransform() : worldPose(*only);
    if (!object && s->body.get()) object = s->body.get()->_state->body.get();
    if (!object) return std::nullopt;
    const btTransform identity = btTransform::getIdentity();
    world.rayTestSingle(btTransform(identity.getBasis(), from), btTransform(identity.getBasis(), to), object,
                        s->shape.get(), pose, callback);
  } else {
    world.rayTest(from, to, callback);
  }
  if (!callback.collider) return std::nullopt;
  RaycastHit hit;
  // The fraction is relative to the clamped length, not to maxDistance: with an infinite
  // maxDistance, a fraction of 0.00001 is a distance of 10.
  hit.distance = callback.m_closestHitFraction * length;
  hit.point = ray.getPoint(hit.distance);
  hit.normal = fromBt(callback.normal.normalized());
  hit.collider = callback.collider;
  return hit;
}


// ---------------------------------------------------------------- Physics3D

Physics3D::Physics3D(SceneRuntime& runtime)
    : _runtime(runtime), _world(std::make_unique<World>(runtime)) {
  _runtime.addSystem(this);
}

Physics3D::~Physics3D() {
  // Leaves the runtime while _world still exists, since members are destroyed after this body.
  _runtime.removeSystem(this);
}

Physics3D* Physics3D::current() { return ScopedBinding<Physics3D>::current(); }

void Physics3D::physicsStep(float fixedDelta) {
  World& w = *_world;
  // Zero, negative and NaN steps do nothing, and forces collected so far stay for the next real
  // step.
  if (!(fixedDelta > 0.f)) return;
  // The order matters: forces need built bodies, transforms must hold the new poses before
  // handlers run, and pairs must be collected before they can be compared.
  w.sync();
  w.applyForces(fixedDelta);
  w.stepping = true;
  // With zero substeps Bullet takes exactly one step of fixedDelta instead of splitting or saving
  // up time itself.
  w.world.stepSimulation(fixedDelta, 0);
  w.stepping = false;
  w.pullTransforms();
  w.collectPairs();
  w.deliverNotices();
}

// Without a current Physics3D, gravity reads as zero and setting it does nothing.
Vector3 Physics3D::gravity() { return current() ? fromBt(current()->world().world.getGravity()) : Vector3{}; }

void Physics3D::setGravity(Vector3 gravity) {
  if (!current()) return;
  World& w = current()->world();
  w.world.setGravity(toBt(gravity));
  for (auto& r : w.bodies)
    if (Rigidbody* rb = r.get(); rb && rb->_state && rb->_state->inWorld && rb->_useGravity) rb->_state->body->activate();
}

std::optional<RaycastHit> Physics3D::raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask) {
  Physics3D* physics = current();
  if (!physics) return std::nullopt;
  return physics->world().castRay(Ray(origin, direction), maxDistance, layerMask, nullptr);
}

std::optional<RaycastHit> Physics3D::raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
  return raycast(ray.origin, ray.direction, maxDistance, layerMask);
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance) {
  Physics3D::World* w = Physics3D::World::of(*this);
  // A collider that is disabled, or registered with another world, has nothing to hit here.
  if (!w || !_state || _state->world != w) return std::nullopt;
  // Asking one collider directly ignores layers, so the mask lets all of them through.
  return w->castRay(ray, maxDistance, Physics3D::kAllLayers, this);
}

// ---------------------------------------------------------------- World

Physics3D::World::World(SceneRuntime& runtime_) : runtime(runtime_) {
  world.setGravity(btVector3(0.f, -9.81f, 0.f));
  // Replaces Bullet's own group and mask test with needBroadphaseCollision, so the groups given
  // when objects are added play no part in pairing.
  world.getPairCache()->setOverlapFilterCallback(this);
  filteredVersion = runtime.layerMatrix().version();
}

Physics3D::World::~World() {
  // Components outlive the world in some teardowns: leave them unbuilt, out of any world. Bodies
  // go first, while the shapes their compounds point at still exist.
  for (auto& r : bodies)
    if (Object::alive(r.id()) && r.raw()->_state) {
      Rigidbody& rb = *r.raw();
      if (rb._state->inWorld) world.removeRigidBody(rb._state->body.get());
      rb._state.reset();
    }
  for (auto& r : colliders)
    if (Object::alive(r.id()) && r.raw()->_state) {
      Collider& c = *r.raw();
      if (c._state->object && c._state->built) world.removeCollisionObject(c._state->object.get());
      c._state.reset();
    }
  // The Bullet world is a member and is torn down after this body, when this object can no longer
  // serve as its filter.
  world.getPairCache()->setOverlapFilterCallback(nullptr);
}

Physics3D::World* Physics3D::World::of(const Component& component) {
  // Looks in the component's own runtime rather than at current(), so components of several
  // runtimes each reach their own world.
  Physics3D* physics = component.gameObject().runtime().findSystem<Physics3D>();
  return physics ? &physics->world() : nullptr;
}

// ---- registration: building waits for the next sync

// Colliders find the new body at the next sync (Collider::attachedRigidbody changes).
void Physics3D::World::addBody(Rigidbody& rb) {
  // The Bullet body is made later by syncBody. A non-null _state is also what makes
  // attachedRigidbody accept this body.
  rb._state = std::make_unique<BodyState>();
  rb._state->world = this;
  bodies.emplace_back(&rb);
}

void Physics3D::World::removeBody(Rigidbody& rb) {
  eraseRef(bodies, rb);
  if (!rb._state) return;
  // Its colliders build again at the next sync: static, on a body above, or on this one when it
  // comes back. Raw pointers: colliders destroyed together with the body still read here.
  for (auto& r : colliders)
    if (Collider* c = r.raw(); c && c->_state && c->_state->owner.id() == rb.id()) unbuild(*c);
  // Bullet holds a plain pointer to the body, so it must be out of the world before _state frees
  // it.
  if (rb._state->inWorld) world.removeRigidBody(rb._state->body.get());
  rb._state.reset();
}

void Physics3D::World::addCollider(Collider& c) {
  // Starts with built false, so the next sync makes the shape whatever the fields hold by then.
  c._state = std::make_unique<ColliderState>();
  c._state->world = this;
  colliders.emplace_back(&c);
}

void Physics3D::World::removeCollider(Collider& c) {
  // Must come before the reset: unbuild reads _state to find the world object and the compound
  // that still point at the shape.
  unbuild(c);
  eraseRef(colliders, c);
  c._state.reset();
}

void Physics3D::World::unbuild(Collider& c) {
  ColliderState& s = *c._state;
  // The filter and ray casts reach the collider through this object, so it leaves the world before
  // anything it points to is freed.
  if (s.object && s.built) world.removeCollisionObject(s.object.get());
  // The body's compound lets go of the shape now; the next sync fills it again.
  if (Rigidbody* rb = s.body.raw(); rb && Object::alive(s.body.id()) && rb->_state) clearCompound(*rb->_state);
  // The object points at the shape, so it goes first.
  s.object.reset();
  s.shape.reset();
  s.body.reset();
  s.owner.reset();
  s.built = false;
}

// ---- sync

void Physics3D::World::sync() {
  // Rebuilding would add and remove objects while Bullet is walking over them.
  if (stepping) return;
  if (filteredVersion != runtime.layerMatrix().version()) refilter();
  // Colliders go before bodies: they set shapeDirty when they join, leave or move within a body,
  // and syncBody then rebuilds the compound in the same pass.
  for (auto& r : colliders)
    if (Collider* c = r.get()) syncCollider(*c);
  for (auto& r : bodies)
    if (Rigidbody* rb = r.get()) syncBody(*rb);
}

void Physics3D::World::syncCollider(Collider& c) {
  ColliderState& s = *c._state;
  const Vector3 scale = c.transform().lossyScale();
  const ColliderShape shape = c.shape();
  Rigidbody* owner = c.attachedRigidbody();
  const bool trigger = c.isTrigger;
  const int layer = c.layer();
  // The layer counts only for colliders with their own object; a solid one on a body is paired by
  // the body's layer. Pose is left out because it can be updated without building again.
  if (s.built && (s.owner.id() != (owner ? owner->id() : ObjectId{}) || !(s.builtShape == shape) || s.builtScale != scale ||
                  s.builtTrigger != trigger || (s.object && s.builtLayer != layer)))
    unbuild(c);
  if (!s.built) {
    s.shape = makeShape(shape, scale);
    s.shape->setUserPointer(&c);
    s.builtShape = shape;
    s.builtScale = scale;
    s.builtTrigger = trigger;
    s.builtLayer = layer;
    // Layer and owner must be stored before addCollisionObject below, because the filter reads
    // both while the object is added.
    s.owner = owner;
    if (owner && !trigger) {
      s.body = owner;
      // The shape joins the compound in syncBody, which also fills in builtPose for this collider.
      owner->_state->shapeDirty = true;
    } else {
      s.object = std::make_unique<btCollisionObject>();
      s.object->setCollisionShape(s.shape.get());
      s.object->setUserPointer(&c);
      s.object->setUserIndex(kOwnedByCollider);
      int flags = btCollisionObject::CF_STATIC_OBJECT;
      // Still generates contacts, which collectPairs needs, but nothing is pushed.
      if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      s.object->setCollisionFlags(flags);
      s.builtPose = worldPose(c);
      s.object->setWorldTransform(s.builtPose);
      world.addCollisionObject(s.object.get());
    }
    s.built = true;
    return;
  }
  if (s.object) {
    btTransform pose = worldPose(c);
    if (!samePose(pose, s.builtPose)) {
      s.builtPose = pose;
      s.object->setWorldTransform(pose);
      // Refreshes the broadphase box right away, so that a ray cast before the next step already
      // finds the collider at its new place.
      world.updateSingleAabb(s.object.get());
    }
  } else if (Rigidbody* rb = s.body.get(); rb && rb->_state && !rb->_state->shapeDirty) {
    // A child moved inside its body.
    btTransform local = poseOf(rb->transform()).inverse() * worldPose(c);
    if (!samePose(local, s.builtPose)) rb->_state->shapeDirty = true;
  }
}

void Physics3D::World::clearCompound(BodyState& b) {
  while (b.compound.getNumChildShapes() > 0) b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
  // Set even if there was nothing to remove, so a body whose last collider left is still set up
  // again with its new inertia.
  b.shapeDirty = true;
}

void Physics3D::World::rebuildCompound(Rigidbody& rb) {
  BodyState& b = *rb._state;
  clearCompound(b);
  // Child poses are relative to the body: a body at x = 5 with a collider at x = 7, both
  // unrotated, gives a child at x = 2.
  const btTransform bodyInverse = poseOf(rb.transform()).inverse();
  for (auto& r : colliders) {
    Collider* c = r.get();
    if (!c || c->_state->body.id() != rb.id() || !c->_state->shape) continue;
    c->_state->builtPose = bodyInverse * worldPose(*c);
    // The compound borrows the shape; the collider's state goes on owning it, so unbuild empties
    // the compound before freeing any shape.
    b.compound.addChildShape(c->_state->builtPose, c->_state->shape.get());
  }
  b.compound.recalculateLocalAabb();
  b.shapeDirty = false;
}

void Physics3D::World::syncBody(Rigidbody& rb) {
  BodyState& b = *rb._state;
  const Transform& t = rb.transform();
  const int layer = rb.gameObject().layer();
  // Made once and kept until the body is removed; later changes only set it up again. The mass of
  // 1 is a placeholder replaced by setMassProps below.
  if (!b.body) {
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &b.compound);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&rb);
    b.body->setUserIndex(kOwnedByBody);
    b.body->setSleepingThresholds(0.05f, 0.05f);
    b.body->setDamping(0.f, 0.f);  // drag is ours, applied before each step
    b.body->setWorldTransform(poseOf(t));
    b.body->setInterpolationWorldTransform(poseOf(t));
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    b.builtKinematic = !rb._isKinematic;  // forces the set-up below
  }
  const bool reshape = b.shapeDirty;
  if (reshape) rebuildCompound(rb);
  if (reshape || b.builtKinematic != rb._isKinematic || b.builtLayer != layer || !b.inWorld) {
    // Bullet sorts bodies into static and moving ones as they are added, so flags, mass and shape
    // change while the body is outside.
    if (b.inWorld) world.removeRigidBody(b.body.get());
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb._isKinematic) {
      b.body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Zero mass is how Bullet marks a body that forces and contacts can't move.
      b.body->setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
      // A kinematic body is moved by code alone, so it must not fall asleep and stop taking part
      // in contacts.
      b.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
      b.body->setCollisionFlags(flags);
      // An empty compound has no size to compute inertia from, so a fixed value times the mass is
      // used: a mass of 2 gives 0.2 on each axis.
      btVector3 inertia(0.1f, 0.1f, 0.1f);
      if (b.compound.getNumChildShapes() > 0)
        b.compound.calculateLocalInertia(rb._mass, inertia);
      else
        inertia *= rb._mass;
      b.body->setMassProps(rb._mass, inertia);
      // Plain setActivationState is ignored once deactivation is disabled, so leaving the
      // kinematic state has to be forced. Otherwise the body would never sleep again.
      if (b.body->getActivationState() == DISABLE_DEACTIVATION) b.body->forceActivationState(ACTIVE_TAG);
    }
    // The world-space tensor is cached by Bullet and still holds the old inertia after
    // setMassProps.
    b.body->updateInertiaTensor();
    b.builtLayer = layer;  // the filter reads it while the body is added
    world.addRigidBody(b.body.get());
    // Adding sets the world's gravity; a body that ignores it keeps none.
    b.body->setFlags(rb._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    b.body->setGravity(rb._useGravity ? world.getGravity() : btVector3(0.f, 0.f, 0.f));
    b.body->activate();
    b.inWorld = true;
    b.builtKinematic = rb._isKinematic;
  }
  // Code moved the transform: the body follows (kinematic bodies derive their velocity from it).
  if (t.position() != b.syncedPosition || !(t.rotation() == b.syncedRotation)) {
    // Only a pose that differs from the last exchanged one gets here, so what pullTransforms wrote
    // itself doesn't count as a move. Velocity is kept.
    b.body->setWorldTransform(poseOf(t));
    if (!rb._isKinematic) b.body->setInterpolationWorldTransform(poseOf(t));
    b.body->activate();
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    world.updateSingleAabb(b.body.get());
  }
}

// Removing an object drops its pairs, and adding it back runs the filter on each overlap again.
void Physics3D::World::readd(btCollisionObject& object) {
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world.removeRigidBody(body);
    world.addRigidBody(body);
    auto* rb = static_cast<Rigidbody*>(body->getUserPointer());
    body->setGravity(rb->_useGravity ? world.getGravity() : btVector3(0.f, 0.f, 0.f));
  } else {
    world.removeCollisionObject(&object);
    world.addCollisionObject(&object);
  }
}

void Physics3D::World::refilter() {
  filteredVersion = runtime.layerMatrix().version();
  // Pairs are filtered when they begin: every object starts over.
  btCollisionObjectArray& objects = world.getCollisionObjectArray();
  // Copied first because readd removes from and appends to the very array being walked.
  std::vector<btCollisionObject*> all(objects.size());
  for (int i = 0; i < objects.size(); ++i) all[std::size_t(i)] = objects[i];
  for (btCollisionObject* object : all) readd(*object);
}

// ---- filter

int Physics3D::World::layerOf(const btCollisionObject* object) const {
  // Gives the layer the object was built with, not the current one, so that pairs stay consistent
  // until sync has noticed a change. It relies on _state, which must outlive the object's stay in
  // the world.
  if (object->getUserIndex() == kOwnedByBody)
    return static_cast<const Rigidbody*>(object->getUserPointer())->_state->builtLayer;
  return static_cast<const Collider*>(object->getUserPointer())->_state->builtLayer;
}

// Asked whenever two boxes begin to overlap. Bullet keeps the pair while they overlap, so a change
// in anything read here takes effect only once the object is added again.
bool Physics3D::World::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  if (!runtime.layerMatrix().collides(layerOf(a), layerOf(b))) return false;
  auto bodyOf = [](const btCollisionObject* o) -> ObjectId {
    if (o->getUserIndex() == kOwnedByBody) return static_cast<const Rigidbody*>(o->getUserPointer())->id();
    return static_cast<const Collider*>(o->getUserPointer())->_state->owner.id();
  };
  ObjectId bodyA = bodyOf(a), bodyB = bodyOf(b);
  // Two static colliders never meet, even if one is a trigger.
  if (!bodyA.valid() && !bodyB.valid()) return false;
  if (bodyA == bodyB) return false;  // a body and its own triggers
  bool trigger = (a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // A kinematic body against a static wall gives false for both and is dropped; make either one a
  // trigger and the pair is kept for its notices.
  bool dynamic = !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  return trigger || dynamic;
}

// ---- the step

void Physics3D::World::applyForces(float dt) {
  for (auto& r : bodies) {
    Rigidbody* rb = r.get();
    if (!rb || !rb->_state || !rb->_state->inWorld || rb->_isKinematic) {
      // Forces given to a kinematic or unbuilt body are dropped here, so they don't pile up and
      // act all at once later.
      if (rb) rb->_pendingForce = rb->_pendingTorque = Vector3::zero();
      continue;
    }
    btRigidBody& body = *rb->_state->body;
    // Bullet skips sleeping bodies, so a new force has to wake the body to have an effect.
    if (rb->_pendingForce != Vector3::zero() || rb->_pendingTorque != Vector3::zero()) body.activate();
    // There is no division by mass here: the pending values are added as accelerations.
    Vector3 v = fromBt(body.getLinearVelocity()) + rb->_pendingForce * dt;
    Vector3 w = fromBt(body.getAngularVelocity()) + rb->_pendingTorque * dt;
    rb->_pendingForce = rb->_pendingTorque = Vector3::zero();
    // Dividing slows the body without ever turning it round, however large the drag: speed 10 with
    // drag 2 and dt 0.02 becomes 10 / 1.04, about 9.6. Gravity is added later, inside Bullet's
    // step, so this step's share is not slowed yet.
    body.setLinearVelocity(toBt(v / (1.f + rb->_drag * dt)));
    rb->setAngular(w / (1.f + rb->_angularDrag * dt));
  }
}

void Physics3D::World::pullTransforms() {
  for (auto& r : bodies) {
    Rigidbody* rb = r.get();
    // Kinematic bodies are led by their transform, so nothing is copied back for them.
    if (!rb || !rb->_state || !rb->_state->inWorld || rb->_isKinematic) continue;
    BodyState& b = *rb->_state;
    rb->setAngular(fromBt(b.body->getAngularVelocity()));
    const btTransform& pose = b.body->getWorldTransform();
    Vector3 position = fromBt(pose.getOrigin());
    Quaternion rotation = fromBt(pose.getRotation());
    Transform& t = rb->transform();
    if (position != b.syncedPosition) t.setPosition(position);
    if (!(rotation == b.syncedRotation)) t.setRotation(rotation);
    // Read back from the transform instead of taken from Bullet, because setting a world pose may
    // round it. The exact comparison in syncBody would otherwise take that rounding for a move
    // made by code.
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
  }
}

Collider* Physics3D::World::colliderAt(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kOwnedByCollider) return static_cast<Collider*>(object->getUserPointer());
  auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
  // A contact or hit without a usable child index can't be traced to a collider; callers skip a
  // null result.
  if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
  return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

void Physics3D::World::collectPairs() {
  found.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject* oa = m->getBody0();
    const btCollisionObject* ob = m->getBody1();
    bool trigger = (oa->getCollisionFlags() | ob->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A manifold only means that the boxes overlap; without contact points it adds no pair. One
    // body can touch through several colliders, so each point is resolved to its own two.
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      Collider* a = colliderAt(oa, point.m_index0);
      Collider* b = colliderAt(ob, point.m_index1);
      if (!a || !b) continue;
      ContactPair3D pair{a->id(), b->id(), trigger, {}};
      btVector3 velocity(0.f, 0.f, 0.f);
      // Velocity at the contact point includes spin, hence the offset from the centre of mass.
      // Objects that are not rigid bodies, such as static colliders and triggers, add nothing and
      // count as still.
      if (const btRigidBody* body = btRigidBody::upcast(ob)) velocity += body->getVelocityInLocalPoint(point.getPositionWorldOnB() - body->getCenterOfMassPosition());
      if (const btRigidBody* body = btRigidBody::upcast(oa)) velocity -= body->getVelocityInLocalPoint(point.getPositionWorldOnA() - body->getCenterOfMassPosition());
      pair.relativeVelocity = fromBt(velocity);
      // Bullet may report the two in either order. Sorting the ids gives each couple one key, and
      // the velocity flips with them: ids 7 and 3 with (1, 0, 0) become 3 and 7 with (-1, 0, 0).
      if (pair.b < pair.a) {
        std::swap(pair.a, pair.b);
        pair.relativeVelocity = -pair.relativeVelocity;
      }
      found.push_back(pair);
    }
  }
  std::sort(found.begin(), found.end());
  // Many contact points between the same two colliders collapse into one pair. Equality follows
  // operator<, which looks at the ids alone.
  found.erase(std::unique(found.begin(), found.end(), [](const ContactPair3D& x, const ContactPair3D& y) { return !(x < y) && !(y < x); }),
              found.end());
}

namespace {

enum class Change { Enter, Exit };

// Delivers one notice to self's object, then to its body's object when that is another one.
void deliverSide(const ContactPair3D& pair, Change change, Collider& self, Collider& other, bool selfIsA) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  // The body is looked up at delivery, so an exit goes to the body the collider is on now.
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
  Collision collision;
  collision.collider = &other;
  collision.gameObject = &other.gameObject();
  // The stored velocity is b relative to a, so the other side sees it with the sign turned.
  collision.relativeVelocity = selfIsA ? pair.relativeVelocity : -pair.relativeVelocity;
  for (GameObject* target : targets) {
    if (!target) continue;
    for (ContactReceiver3D* receiver : target->getComponents<ContactReceiver3D>()) {
      // Checked again before each receiver, because the handler just called may have destroyed or
      // switched off any of these.
      if (!receives(*target) || self.isDestroyed() || other.isDestroyed()) return;
      // Receivers are expected to be components as well; one destroyed by an earlier handler is
      // passed over while the rest still get the notice.
      if (dynamic_cast<Component*>(receiver)->isDestroyed()) continue;
      if (pair.trigger)
        change == Change::Enter ? receiver->onTriggerEnter(other) : receiver->onTriggerExit(other);
      else
        change == Change::Enter ? receiver->onCollisionEnter(collision) : receiver->onCollisionExit(collision);
    }
  }
}

void deliver(const ContactPair3D& pair, Change change) {
  Collider* a = colliderById(pair.a);
  Collider* b = colliderById(pair.b);
  if (!a || !b) return;
  deliverSide(pair, change, *a, *b, true);
  // Looked up again by id because the first side's handlers may have destroyed either collider.
  if (colliderById(pair.a) && colliderById(pair.b)) deliverSide(pair, change, *b, *a, false);
}

}  // namespace

void Physics3D::World::deliverNotices() {
  // Both lists are sorted: one walk finds the pairs that began and the ones that ended. The
  // notices go out after the lists are settled, so a handler may step nothing but may change
  // anything.
  std::vector<std::pair<ContactPair3D, Change>> changes;
  std::size_t i = 0, j = 0;
  while (i < touching.size() || j < found.size()) {
    // With touching {1-2, 1-3} and found {1-3, 2-4}: 1-2 is smaller than 1-3, so it exits; 1-3 is
    // in both and gives no notice; touching is then used up, so 2-4 enters.
    if (j == found.size() || (i < touching.size() && touching[i] < found[j])) {
      changes.emplace_back(touching[i++], Change::Exit);
    } else if (i == touching.size() || found[j] < touching[i]) {
      changes.emplace_back(found[j++], Change::Enter);
    } else {
      ++i;
      ++j;
    }
  }
  // This step's pairs become the ones the next step compares with. The old list's storage is
  // reused after collectPairs clears it.
  std::swap(touching, found);
  for (const auto& [pair, change] : changes) deliver(pair, change);
}

}  // namespace engine

/*
 * Mirrors the engine's 2D bodies, colliders and hinge joints into one b2World and carries poses
 * and contact events between the two. Before a step, pushTransforms hands over poses changed by
 * code, rebuilds colliders whose placement or layer changed and creates joints that still lack a
 * Box2D side; afterwards checkJoints and pullTransforms read the results back. A built collider
 * sits on the b2Body of a Rigidbody2D or on a static body of its own, and build moves it between
 * them. The stepping flag decides whether a requested shape change is built at once or queued for
 * applyPending.
 */
#include "engine/physics2d/internal/Box2DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/physics2d/internal/FixtureDiff.h"
#include "engine/physics2d/internal/FixtureSink.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

template <class T>
void eraseRef(std::vector<Ref<T>>& list, const T& item) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.id() == item.id(); });
}

}  // namespace

// Turns the x axis by the rotation and measures where it points. The result lies between -pi and
// pi, so full turns are lost: 90 degrees gives (0, 1) and pi/2, while 190 degrees comes back as
// -170 degrees, in radians.
float planarAngle(const Quaternion& rotation) {
  Vector3 right = rotation * Vector3::right();
  return std::atan2(right.y, right.x);
}

Physics2D::World::World(SceneRuntime& runtime_) : runtime(runtime_), world(b2Vec2(0.f, -9.81f)) {
  filteredVersion = runtime.layerMatrix().version();
  world.SetContactListener(this);
  world.SetContactFilter(this);
  b2BodyDef def;
  // A default definition makes a static body at the origin, so points local to ground are world
  // coordinates.
  ground = world.CreateBody(&def);
}

Physics2D::World::~World() {
  // Components outlive the world in some teardowns: leave them without Box2D handles.
  for (auto& r : colliders)
    if (Collider2D* c = r.raw(); Object::alive(r.id())) {
      // Only the handles are cleared here; the Box2D objects go with the world member, which is
      // destroyed after this destructor's body. The raw pointer is followed only once the id
      // proves alive.
      c->_fixtures.clear();
      c->_body = nullptr;
      c->_staticBody = nullptr;
      c->_registered = false;
    }
  for (auto& r : bodies)
    if (Object::alive(r.id())) r.raw()->_body = nullptr;
  for (auto& r : joints)
    if (Object::alive(r.id())) r.raw()->_joint = nullptr;
  world.SetContactListener(nullptr);
}

Physics2D::World* Physics2D::World::of(const Component& component) {
  Physics2D* physics = component.gameObject().runtime().findSystem<Physics2D>();
  return physics ? &physics->world() : nullptr;
}

// Takes the place of Box2D's own category filter. It reads the layer stored by the last build, not
// the object's present one, so a layer change counts only after a rebuild. If b is on layer 3, bit
// 3 of a's mask decides: mask 8 gives 8 >> 3 = 1 and the pair collides.
bool Physics2D::World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = colliderOf(a);
  Collider2D* cb = colliderOf(b);
  if (!ca || !cb) return true;
  return (maskOf(ca->_builtLayer) >> (cb->_builtLayer & 31)) & 1u;
}

void Physics2D::World::refilter() {
  filteredVersion = runtime.layerMatrix().version();
  // Refilter only marks contacts and proxies for another look; the pairs go through ShouldCollide
  // during the next step.
  for (auto& r : colliders)
    if (Collider2D* c = r.get())
      for (b2Fixture* f : c->_fixtures) f->Refilter();
}

void Physics2D::World::applyPending() {
  // The queue is emptied before any build runs, so a request made meanwhile starts a new queue.
  // Colliders removed since they were queued fail the _registered test.
  auto pending = std::move(pendingColliders);
  pendingColliders.clear();
  for (auto& r : pending)
    if (Collider2D* c = r.get(); c && c->_registered) build(*c, false);
}

// ---- bodies

void Physics2D::World::addBody(Rigidbody2D& rb) {
  if (stepping) return;  // bodies enable from handlers and updates, never inside Box2D's step
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.position = toB2(t.position().xy());
  def.angle = planarAngle(t.rotation());
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
  rb._body = world.CreateBody(&def);
  // Synced and shown values start equal to the transform, so the first pushPose sees no move and
  // the first pullPose writes only what Box2D changed.
  rb._syncedPosition = rb._shownPosition = t.position().xy();
  rb._syncedAngle = def.angle;
  rb._shownRotation = t.rotation();
  rb.applyProperties();
  bodies.emplace_back(&rb);
  // Colliders below may sit on static bodies or on a body further up, so each searches its parents
  // again.
  for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>(true))
    if (c->_registered) build(*c);
}

void Physics2D::World::removeBody(Rigidbody2D& rb) {
  eraseRef(bodies, rb);
  if (!rb._body) return;
  // Raw pointers: joints and colliders marked destroyed in the same destroy still hold parts of
  // this body (they leave these lists in their own disable), and Box2D frees those parts with it.
  for (auto& r : joints)
    if (HingeJoint2D* j = r.raw(); j && j->_joint &&
                                   (j->_joint->GetBodyA() == rb._body || j->_joint->GetBodyB() == rb._body)) {
      world.DestroyJoint(j->_joint);
      j->_joint = nullptr;
    }
  // Collected before anything is destroyed, because the link through _body is cleared below and
  // the rebuild still needs the list.
  std::vector<Collider2D*> attached;
  for (auto& r : colliders)
    if (Collider2D* c = r.raw(); c && c->_body == rb._body) attached.push_back(c);
  for (Collider2D* c : attached) {
    // Fixtures go one collider at a time while the b2Body still exists: this wakes the neighbours
    // and leaves no pointer to a fixture that DestroyBody would free.
    destroyFixtures(*c, true);
    c->_body = nullptr;
  }
  world.DestroyBody(rb._body);
  rb._body = nullptr;
  // rb._body is already null, so carrierOf cannot pick this body again; colliders for which it
  // finds no other body land on a static one.
  for (Collider2D* c : attached) build(*c);
}

// ---- colliders

void Physics2D::World::addCollider(Collider2D& c) {
  c._registered = true;
  colliders.emplace_back(&c);
  requestBuild(c);
}

void Physics2D::World::removeCollider(Collider2D& c) {
  destroyFixtures(c, true);
  releaseStaticBody(c);
  eraseRef(colliders, c);
  c._registered = false;
  c._attached.reset();
}

// Box2D locks its world during a step and refuses new or destroyed fixtures, so a request made
// then has to wait.
void Physics2D::World::requestBuild(Collider2D& c) {
  if (stepping)
    pendingColliders.emplace_back(&c);
  else
    build(c, false);
}

b2AABB fixtureBox(const b2Fixture& fixture, int child) {
  if (fixture.GetBody()->IsEnabled()) return fixture.GetAABB(child);
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
  return box;
}

namespace {

// Wakes every dynamic body whose shapes may touch the box.
class WakeQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
    return true;
  }
};

void wakeAround(b2World& world, const b2Fixture& fixture) {
  WakeQuery query;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) world.QueryAABB(&query, fixtureBox(fixture, child));
}

}  // namespace

void Physics2D::World::destroyFixtures(Collider2D& c, bool wakeTouching) {
  if (c._fixtures.empty()) return;
  b2Body* body = c._body;
  for (b2Fixture* f : c._fixtures) {
    // The boxes are read before the fixture is destroyed, while it still has its shape and
    // proxies.
    if (wakeTouching) wakeAround(world, *f);
    body->DestroyFixture(f);
  }
  c._fixtures.clear();
  // Box2D recomputes a body's mass from the remaining fixtures on each DestroyFixture, so the
  // body's own mass settings are applied again.
  if (Rigidbody2D* rb = c._attached.get(); rb && rb->_body == body) rb->applyMass();
}

b2Body& Physics2D::World::staticBodyOf(Collider2D& c) {
  if (!c._staticBody) {
    // Left at the origin without rotation, which is why fixtures on it are built in world space,
    // and without user data, which tells it from the body of a Rigidbody2D.
    b2BodyDef def;
    c._staticBody = world.CreateBody(&def);
  }
  return *c._staticBody;
}

void Physics2D::World::releaseStaticBody(Collider2D& c) {
  if (!c._staticBody) return;
  world.DestroyBody(c._staticBody);
  if (c._body == c._staticBody) c._body = nullptr;
  c._staticBody = nullptr;
}

// ---- building a collider's fixtures, step by step

// The box around replaced and new fixtures.
struct Physics2D::World::ChangedArea {
  b2AABB box;
  // While this is false the box holds no meaningful values; the first box is assigned, not
  // combined. The result is one enclosing box: changes at x 0 to 1 and x 10 to 11 also wake a body
  // at x 5.
  bool any = false;
  void add(const b2Fixture& fixture) {
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
      if (any) {
        box.Combine(fixtureBox(fixture, child));
      } else {
        box = fixtureBox(fixture, child);
        any = true;
      }
    }
  }
};

// The order matters: old fixtures are destroyed through the old c._body, then an unneeded static
// body goes, then markBuilt switches c._body, and only then are fixtures created on it.
void Physics2D::World::build(Collider2D& c, bool reattach) {
  Rigidbody2D* rb = carrierOf(c, reattach);
  b2Body* body = rb ? rb->_body : &staticBodyOf(c);
  std::vector<PendingShape> shapes = shapesOf(c, rb);
  const int layer = c.gameObject().layer();
  // Fixtures stay only on the same body and layer (their filtering and contacts remain valid).
  FixtureDiff diff = body == c._body && layer == c._builtLayer
                         ? FixtureDiff::of(c._fixtures, shapes, c.isTrigger())
                         : FixtureDiff::replaceAll(c._fixtures.size(), shapes.size());
  ChangedArea changed;
  dropReplaced(c, diff, changed);
  if (rb) releaseStaticBody(c);
  markBuilt(c, rb, body, layer);
  addMissing(c, shapes, diff, changed);
  // With every fixture kept, sleeping bodies stay asleep and the mass is left alone.
  if (!changed.any) return;
  // Bodies near the replaced and the new fixtures wake, so nothing rests on ground that has gone.
  WakeQuery query;
  world.QueryAABB(&query, changed.box);
  if (rb) rb->applyMass();
}

Rigidbody2D* Physics2D::World::carrierOf(Collider2D& c, bool reattach) {
  Rigidbody2D* rb = nullptr;
  // A collider without a body searches even when reattach is false, which covers its first build.
  // One on its static body stays there unless reattach is set.
  if (reattach || !c._body) {
    rb = c.getComponentInParent<Rigidbody2D>();
  } else if (c._body != c._staticBody) {
    rb = c._attached.get();  // bodies coming and going rebuild their colliders with a fresh search
  }
  // A Rigidbody2D that has no b2Body at the moment cannot carry fixtures; null sends the collider
  // to its static body.
  return rb && rb->_body ? rb : nullptr;
}

std::vector<PendingShape> Physics2D::World::shapesOf(const Collider2D& c, const Rigidbody2D* rb) {
  std::vector<PendingShape> shapes;
  FixtureSink sink(c, rb ? &rb->transform() : nullptr, shapes);
  c.buildShapes(sink);
  return shapes;
}

void Physics2D::World::dropReplaced(Collider2D& c, const FixtureDiff& diff, ChangedArea& changed) {
  std::vector<b2Fixture*> kept;
  kept.reserve(c._fixtures.size());
  rebuilding = true;  // contacts of replaced fixtures end without an exit notice
  for (std::size_t i = 0; i < c._fixtures.size(); ++i) {
    b2Fixture* f = c._fixtures[i];
    if (diff.keep[i]) {
      kept.push_back(f);
      continue;
    }
    changed.add(*f);
    c._body->DestroyFixture(f);
  }
  rebuilding = false;
  c._fixtures = std::move(kept);
}

void Physics2D::World::markBuilt(Collider2D& c, Rigidbody2D* rb, b2Body* body, int layer) {
  c._attached = rb;
  c._body = body;
  const Transform& t = c.transform();
  // This pose is what pushTransforms compares with to notice that a collider on a static body was
  // moved, turned or scaled.
  c._builtPosition = t.position();
  c._builtRotation = t.rotation();
  c._builtScale = t.lossyScale();
  c._builtLayer = layer;
}

void Physics2D::World::addMissing(Collider2D& c, const std::vector<PendingShape>& shapes, const FixtureDiff& diff,
                                  ChangedArea& changed) {
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (diff.present[i]) continue;
    b2FixtureDef def;
    def.shape = &shapeOf(shapes[i]);
    def.density = 1.f;
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = c.isTrigger();
    // colliderOf reads this pointer back in the filter and in the contact notices.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    b2Fixture* f = c._body->CreateFixture(&def);
    changed.add(*f);
    c._fixtures.push_back(f);
  }
}

// ---- joints

void Physics2D::World::addJoint(HingeJoint2D& joint) { joints.emplace_back(&joint); }

void Physics2D::World::removeJoint(HingeJoint2D& joint) {
  eraseRef(joints, joint);
  if (joint._joint) world.DestroyJoint(joint._joint);
  joint._joint = nullptr;
}

void Physics2D::World::createJoint(HingeJoint2D& j) {
  Rigidbody2D* own = j.getComponent<Rigidbody2D>();
  // Leaving without a joint is not final: pushTransforms tries again before each step until both
  // bodies exist. A connected body that is set but not ready also waits here and does not fall
  // back to ground.
  if (!own || !own->_body) return;
  b2Body* other = ground;
  if (j.connectedBody.id().valid()) {
    Rigidbody2D* connected = j.connectedBody.get();
    if (!connected || !connected->_body) return;
    other = connected->_body;
  }
  b2RevoluteJointDef def;
  def.bodyA = own->_body;
  def.bodyB = other;
  def.localAnchorA = toB2(j.anchor);
  // The anchor goes from own's frame to the world and into the other body's frame. With own
  // unrotated at (2, 0) and anchor (1, 0), the world point is (3, 0); an unrotated body at (5, 0)
  // gets (-2, 0), ground gets (3, 0).
  if (j.autoConfigureConnectedAnchor) j.connectedAnchor = fromB2(other->GetLocalPoint(own->_body->GetWorldPoint(def.localAnchorA)));
  def.localAnchorB = toB2(j.connectedAnchor);
  // Box2D measures the joint angle as B minus A minus this reference, so it starts at zero and the
  // limits count from the pose at creation.
  def.referenceAngle = other->GetAngle() - own->_body->GetAngle();
  def.enableLimit = j.useLimits;
  def.lowerAngle = j.lowerAngle * b2_pi / 180.f;
  def.upperAngle = j.upperAngle * b2_pi / 180.f;
  def.enableMotor = j.useMotor;
  def.motorSpeed = j.motorSpeed * b2_pi / 180.f;
  def.maxMotorTorque = j.maxMotorTorque;
  j._joint = world.CreateJoint(&def);
}

void Physics2D::World::checkJoints(float dt) {
  if (!(dt > 0.f)) return;
  // Iterates over a copy, so the loop holds if destroying a joint takes it out of joints.
  auto list = joints;
  for (auto& r : list) {
    HingeJoint2D* j = r.get();
    if (!j || !j->_joint) continue;
    // Box2D stores impulses, and the inverse time step turns them into forces: an impulse of 2
    // over 0.02 seconds is a force of 100.
    j->_reactionForce = fromB2(j->_joint->GetReactionForce(1.f / dt));
    j->_reactionTorque = j->_joint->GetReactionTorque(1.f / dt);
    if (j->_reactionForce.magnitude() > j->breakForce || std::abs(j->_reactionTorque) > j->breakTorque) {
      world.DestroyJoint(j->_joint);
      j->_joint = nullptr;
      // Keeps pushTransforms from creating the joint anew while the component still exists.
      j->_broken = true;
      runtime.destroy(j);
    }
  }
}

// ---- transforms

void Physics2D::World::pushTransforms(float dt) {
  for (auto& r : bodies) {
    Rigidbody2D* rb = r.get();
    if (!rb || !rb->_body) continue;
    // Comes first because the velocities below start from the body's pose. From x 1 to a target at
    // x 1.5 in 0.02 seconds takes a velocity of 25.
    pushPose(*rb);
    if (dt > 0.f && rb->_hasMoveTarget)
      rb->_body->SetLinearVelocity(toB2((rb->_moveTarget - fromB2(rb->_body->GetPosition())) / dt));
    if (dt > 0.f && rb->_hasMoveRotation)
      rb->_body->SetAngularVelocity((rb->_moveRotation * b2_pi / 180.f - rb->_body->GetAngle()) / dt);
  }
  notices.beginStep();
  for (auto& r : colliders) {
    Collider2D* c = r.get();
    if (!c) continue;
    const Transform& t = c->transform();
    bool moved = c->_body && c->_body == c->_staticBody && (t.position() != c->_builtPosition || !(t.rotation() == c->_builtRotation) ||
                                        t.lossyScale() != c->_builtScale);
    // The rebuild precedes the interest check, which looks at the body the collider is on.
    if (moved || c->gameObject().layer() != c->_builtLayer) build(*c);
    if (ContactNotices2D::interests(*c) & ContactInterest2D::Stays) notices.listen(*c);
  }
  for (auto& r : joints)
    if (HingeJoint2D* j = r.get(); j && !j->_joint && !j->_broken) createJoint(*j);
}

void Physics2D::World::pullTransforms() {
  for (auto& r : bodies) {
    Rigidbody2D* rb = r.get();
    if (!rb || !rb->_body || rb->_bodyType == RigidbodyType2D::Static) continue;
    // A move target lasts for one step. Without this the body would coast on at the velocity that
    // brought it there.
    if (rb->_hasMoveTarget) rb->_body->SetLinearVelocity(b2Vec2_zero);
    if (rb->_hasMoveRotation) rb->_body->SetAngularVelocity(0.f);
    rb->_hasMoveTarget = rb->_hasMoveRotation = false;
    pullPose(*rb);
  }
}

// A body's pose is exchanged only when one side changed it. Box2D keeps its own exact pose; the
// transform shows it as closely as a quaternion can, and what it shows is remembered, so its
// rounding never reads as a move made by code.
void Physics2D::World::pushPose(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  Vector2 position = t.position().xy();
  Quaternion rotation = t.rotation();
  bool moved = position != rb._shownPosition;
  bool turned = !(rotation == rb._shownRotation);
  if (!moved && !turned) return;
  if (moved) rb._syncedPosition = position;
  // The angle is derived from the quaternion only after a real turn. A body at 7 radians that was
  // merely moved keeps 7, where planarAngle would give about 0.72.
  if (turned) rb._syncedAngle = planarAngle(rotation);
  rb._shownPosition = position;
  rb._shownRotation = rotation;
  rb._body->SetTransform(toB2(rb._syncedPosition), rb._syncedAngle);
  // SetTransform does not wake a sleeping body.
  rb._body->SetAwake(true);
}

void Physics2D::World::pullPose(Rigidbody2D& rb) {
  Vector2 position = fromB2(rb._body->GetPosition());
  float angle = rb._body->GetAngle();
  bool moved = position != rb._syncedPosition;
  bool turned = angle != rb._syncedAngle;
  if (!moved && !turned) return;
  Transform& t = rb.transform();
  if (moved) {
    // Box2D knows no depth, so the transform keeps its z.
    t.setPosition({position.x, position.y, t.position().z});
    rb._syncedPosition = position;
    // Read back instead of copied, because the transform may return a slightly different value,
    // which the next pushPose would take for a move.
    rb._shownPosition = t.position().xy();
  }
  if (turned) {
    t.setRotation(Quaternion::angleAxis(angle * 180.f / b2_pi, Vector3::forward()));
    rb._syncedAngle = angle;
    rb._shownRotation = t.rotation();
  }
}

// ---- notices

void Physics2D::World::BeginContact(b2Contact* contact) {
  if (stepping) notices.contactBegan(*contact);  // contacts are found only by the step
}

void Physics2D::World::EndContact(b2Contact* contact) {
  if (!rebuilding) notices.contactEnded(*contact);  // a collider built again at once keeps its contacts
}

}  // namespace engine

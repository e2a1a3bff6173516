#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <variant>

#include "engine/physics2d/Box2DWorld.h"
#include "engine/physics2d/ContactReceiver2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Physics2D* g_current = nullptr;

template <class T>
void eraseRef(std::vector<Ref<T>>& list, const T& item) {
  std::erase_if(list, [&](const Ref<T>& r) { return r.id() == item.id(); });
}

Collider2D* colliderById(ObjectId id) { return dynamic_cast<Collider2D*>(Object::find(id)); }

bool inMask(const Collider2D& c, std::uint32_t mask) { return (mask >> (c.layer() & 31)) & 1u; }

// Colliders in creation order, each once.
std::vector<Collider2D*> uniqueInOrder(std::vector<Collider2D*> found) {
  std::sort(found.begin(), found.end(),
            [](Collider2D* a, Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask) : _shape(shape), _xf(xf), _mask(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = colliderOf(fixture);
    if (!c || !inMask(*c, _mask)) return true;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&_shape, 0, fixture->GetShape(), child, _xf, fixture->GetBody()->GetTransform())) {
        hits.push_back(c);
        break;
      }
    return true;
  }
  std::vector<Collider2D*> hits;

 private:
  const b2Shape& _shape;
  b2Transform _xf;
  std::uint32_t _mask;
};

std::vector<Collider2D*> overlap(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask) {
  Physics2D* physics = Physics2D::current();
  if (!physics) return {};
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  OverlapQuery query(shape, xf, mask);
  physics->world().world.QueryAABB(&query, box);
  return uniqueInOrder(std::move(query.hits));
}

class ClosestRay : public b2RayCastCallback {
 public:
  explicit ClosestRay(std::uint32_t mask) : _mask(mask) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* c = colliderOf(fixture);
    if (!c || !inMask(*c, _mask)) return -1.f;
    hit.collider = c;
    hit.point = fromB2(point);
    hit.normal = fromB2(normal);
    hit.fraction = fraction;
    return fraction;
  }
  RaycastHit2D hit;

 private:
  std::uint32_t _mask;
};

}  // namespace

float planarAngle(const Quaternion& rotation) {
  Vector3 right = rotation * Vector3::right();
  return std::atan2(right.y, right.x);
}

// ---------------------------------------------------------------- Physics2D

Physics2D::Physics2D(SceneRuntime& runtime)
    : _runtime(runtime), _world(std::make_unique<World>(runtime)), _previous(g_current) {
  g_current = this;
  _runtime.addSystem(this);
}

Physics2D::~Physics2D() {
  _runtime.removeSystem(this);
  g_current = _previous;
}

Physics2D* Physics2D::current() { return g_current; }

void Physics2D::physicsStep(float fixedDelta) {
  World& w = *_world;
  if (w.filteredVersion != _runtime.layerMatrix().version()) w.refilter();
  w.applyPending();
  w.pushTransforms(fixedDelta);
  w.stepping = true;
  w.begunThisStep.clear();
  w.world.Step(fixedDelta, kVelocityIterations, kPositionIterations);
  w.stepping = false;
  w.pullTransforms();
  w.applyPending();
  w.deliverNotices();
  w.checkJoints(fixedDelta);
}

Vector2 Physics2D::gravity() { return current() ? fromB2(current()->world().world.GetGravity()) : Vector2{}; }

void Physics2D::setGravity(Vector2 gravity) {
  if (current()) current()->world().world.SetGravity(toB2(gravity));
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!current()) return;
  current()->_runtime.layerMatrix().ignore(layerA, layerB, ignore);
  current()->world().refilter();
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) {
  return current() && !current()->_runtime.layerMatrix().collides(layerA, layerB);
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 center, float radius, std::uint32_t layerMask) {
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform xf(toB2(center), b2Rot(0.f));
  return overlap(circle, xf, layerMask);
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vector2 center, Vector2 size, float angleDegrees, std::uint32_t layerMask) {
  b2PolygonShape box;
  box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
  b2Transform xf(toB2(center), b2Rot(angleDegrees * b2_pi / 180.f));
  return overlap(box, xf, layerMask);
}

RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  Physics2D* physics = current();
  Vector2 dir = direction.normalized();
  if (!physics || dir == Vector2::zero() || !(distance > 0.f)) return {};
  // Box2D needs a finite segment; beyond a million units there is no level.
  float length = std::min(distance, 1.0e6f);
  ClosestRay ray(layerMask);
  physics->world().world.RayCast(&ray, toB2(origin), toB2(origin + dir * length));
  if (ray.hit) ray.hit.distance = ray.hit.fraction * length;
  return ray.hit;
}

// ---------------------------------------------------------------- World

Physics2D::World::World(SceneRuntime& runtime_) : runtime(runtime_), world(b2Vec2(0.f, -9.81f)) {
  filteredVersion = runtime.layerMatrix().version();
  world.SetContactListener(this);
  world.SetContactFilter(this);
  b2BodyDef def;
  ground = world.CreateBody(&def);
}

Physics2D::World::~World() {
  // Components outlive the world in some teardowns: leave them without Box2D handles.
  for (auto& r : colliders)
    if (Collider2D* c = r.raw(); Object::alive(r.id())) {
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

Physics2D::World* Physics2D::World::current() {
  Physics2D* physics = Physics2D::current();
  return physics ? &physics->world() : nullptr;
}

bool Physics2D::World::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = colliderOf(a);
  Collider2D* cb = colliderOf(b);
  if (!ca || !cb) return true;
  return (maskOf(ca->_builtLayer) >> (cb->_builtLayer & 31)) & 1u;
}

void Physics2D::World::refilter() {
  filteredVersion = runtime.layerMatrix().version();
  for (auto& r : colliders)
    if (Collider2D* c = r.get())
      for (b2Fixture* f : c->_fixtures) f->Refilter();
}

void Physics2D::World::applyPending() {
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
  rb._syncedPosition = t.position().xy();
  rb._syncedAngle = def.angle;
  rb.applyProperties();
  bodies.emplace_back(&rb);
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
  std::vector<Collider2D*> attached;
  for (auto& r : colliders)
    if (Collider2D* c = r.raw(); c && c->_body == rb._body) attached.push_back(c);
  for (Collider2D* c : attached) {
    destroyFixtures(*c, true);
    c->_body = nullptr;
  }
  world.DestroyBody(rb._body);
  rb._body = nullptr;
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

void Physics2D::World::requestBuild(Collider2D& c) {
  if (stepping)
    pendingColliders.emplace_back(&c);
  else
    build(c, false);
}

namespace {

// Ear clipping of a counter-clockwise simple polygon into triangles.
std::vector<std::array<b2Vec2, 3>> earClip(std::vector<b2Vec2> pts) {
  std::vector<std::array<b2Vec2, 3>> out;
  auto cross = [](b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); };
  std::size_t guard = pts.size() * pts.size() + 8;
  std::size_t i = 0;
  while (pts.size() > 3 && guard-- > 0) {
    std::size_t n = pts.size();
    b2Vec2 a = pts[(i + n - 1) % n], b = pts[i % n], c = pts[(i + 1) % n];
    bool ear = cross(a, b, c) > 0.f;
    for (std::size_t k = 0; ear && k < n; ++k) {
      b2Vec2 p = pts[k];
      if (k == (i + n - 1) % n || k == i % n || k == (i + 1) % n) continue;
      if (cross(a, b, p) >= 0.f && cross(b, c, p) >= 0.f && cross(c, a, p) >= 0.f) ear = false;
    }
    if (ear) {
      out.push_back({a, b, c});
      pts.erase(pts.begin() + std::ptrdiff_t(i % n));
    } else {
      ++i;
    }
  }
  if (pts.size() == 3) out.push_back({pts[0], pts[1], pts[2]});
  return out;
}

bool usablePolygon(const b2Vec2* pts, int count) {
  float area = 0.f;
  for (int i = 0; i < count; ++i) {
    const b2Vec2& a = pts[i];
    const b2Vec2& b = pts[(i + 1) % count];
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) return false;
    area += b2Cross(a, b);
  }
  return area * 0.5f > b2_linearSlop * b2_linearSlop;
}

bool isConvex(const std::vector<b2Vec2>& pts) {
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2& a = pts[i];
    const b2Vec2& b = pts[(i + 1) % pts.size()];
    const b2Vec2& c = pts[(i + 2) % pts.size()];
    if (b2Cross(b - a, c - b) <= 0.f) return false;
  }
  return true;
}

// A shape waiting to become a fixture.
using PendingShape = std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape>;

// Shapes of one collider in the frame of the body it goes on.
class FixtureSink : public ShapeSink2D {
 public:
  FixtureSink(const Collider2D& collider, const Transform* bodyTransform, std::vector<PendingShape>& out)
      : _collider(collider), _out(out) {
    // The collider's transform is affine: three points give it, instead of a walk up the
    // hierarchy for every point.
    const Transform& t = collider.transform();
    _origin = t.transformPoint(Vector3::zero());
    _axisX = t.transformPoint(Vector3::right()) - _origin;
    _axisY = t.transformPoint(Vector3::up()) - _origin;
    if (bodyTransform) {
      _bodyPosition = bodyTransform->position();
      _bodyRotationInverse = bodyTransform->rotation().inverse();
      _inBodyFrame = true;
    }
  }

  void circle(Vector2 center, float radius) override {
    Vector3 s = _collider.transform().lossyScale();
    float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    if (!(r > 0.f)) return;
    b2CircleShape shape;
    shape.m_p = local(center);
    shape.m_radius = r;
    _out.emplace_back(shape);
  }

  void polygon(std::span<const Vector2> points) override {
    std::vector<b2Vec2> pts = welded(points);
    if (pts.size() > 1 && b2DistanceSquared(pts.front(), pts.back()) < b2_linearSlop * b2_linearSlop) pts.pop_back();
    if (pts.size() < 3) return;
    float area = 0.f;
    for (std::size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
    if (area < 0.f) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= b2_maxPolygonVertices && isConvex(pts)) {
      addPolygon(pts.data(), int(pts.size()));
      return;
    }
    for (auto& tri : earClip(std::move(pts))) addPolygon(tri.data(), 3);
  }

  void edges(std::span<const Vector2> points) override {
    std::vector<b2Vec2> pts = welded(points);
    for (std::size_t i = 1; i < pts.size(); ++i) {
      b2EdgeShape edge;
      edge.SetTwoSided(pts[i - 1], pts[i]);
      _out.emplace_back(edge);
    }
  }

 private:
  b2Vec2 local(Vector2 p) const {
    Vector3 world = _origin + _axisX * p.x + _axisY * p.y;
    if (!_inBodyFrame) return toB2(world.xy());
    Vector3 rel = _bodyRotationInverse * (world - _bodyPosition);
    return {rel.x, rel.y};
  }

  // Points in the body frame, each at least the linear slop from the one kept before it.
  std::vector<b2Vec2> welded(std::span<const Vector2> points) const {
    std::vector<b2Vec2> out;
    out.reserve(points.size());
    for (Vector2 p : points) {
      b2Vec2 q = local(p);
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
      if (out.empty() || b2DistanceSquared(out.back(), q) >= b2_linearSlop * b2_linearSlop) out.push_back(q);
    }
    return out;
  }

  void addPolygon(const b2Vec2* pts, int count) {
    if (!usablePolygon(pts, count)) return;
    b2PolygonShape shape;
    shape.Set(pts, count);
    _out.emplace_back(shape);
  }

  const Collider2D& _collider;
  std::vector<PendingShape>& _out;
  Vector3 _origin, _axisX, _axisY;
  Vector3 _bodyPosition;
  Quaternion _bodyRotationInverse;
  bool _inBodyFrame = false;
};

// A shape's geometry and sensor flag, bit for bit: equal keys make identical fixtures.
struct ShapeKey {
  std::array<std::uint32_t, 2 * b2_maxPolygonVertices + 2> bits{};
  friend auto operator<=>(const ShapeKey&, const ShapeKey&) = default;
};

ShapeKey keyOf(const b2Shape& shape, bool sensor) {
  ShapeKey key;
  std::size_t n = 0;
  key.bits[n++] = std::uint32_t(shape.GetType()) | (sensor ? 0x100u : 0u);
  auto put = [&](b2Vec2 v) {
    key.bits[n++] = std::bit_cast<std::uint32_t>(v.x);
    key.bits[n++] = std::bit_cast<std::uint32_t>(v.y);
  };
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      const auto& circle = static_cast<const b2CircleShape&>(shape);
      put(circle.m_p);
      put({circle.m_radius, 0.f});
      break;
    }
    case b2Shape::e_edge: {
      const auto& edge = static_cast<const b2EdgeShape&>(shape);
      put(edge.m_vertex1);
      put(edge.m_vertex2);
      break;
    }
    case b2Shape::e_polygon: {
      const auto& polygon = static_cast<const b2PolygonShape&>(shape);
      key.bits[0] |= std::uint32_t(polygon.m_count) << 16;
      for (int i = 0; i < polygon.m_count; ++i) put(polygon.m_vertices[i]);
      break;
    }
    default:
      break;
  }
  return key;
}

const b2Shape& shapeOf(const PendingShape& pending) {
  return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, pending);
}

// Wakes every dynamic body whose shapes may touch the box.
class WakeQuery : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->GetBody()->GetType() == b2_dynamicBody) fixture->GetBody()->SetAwake(true);
    return true;
  }
};

// Box of the fixtures' shapes, grown by each call.
void addBox(b2AABB& box, bool& any, const b2Fixture& fixture) {
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
    if (any) {
      box.Combine(fixture.GetAABB(child));
    } else {
      box = fixture.GetAABB(child);
      any = true;
    }
  }
}

void wakeAround(b2World& world, const b2Fixture& fixture) {
  WakeQuery query;
  for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) world.QueryAABB(&query, fixture.GetAABB(child));
}

}  // namespace

void Physics2D::World::destroyFixtures(Collider2D& c, bool wakeTouching) {
  if (c._fixtures.empty()) return;
  b2Body* body = c._body;
  for (b2Fixture* f : c._fixtures) {
    if (wakeTouching) wakeAround(world, *f);
    body->DestroyFixture(f);
  }
  c._fixtures.clear();
  if (Rigidbody2D* rb = c._attached.get(); rb && rb->_body == body) rb->applyMass();
}

b2Body& Physics2D::World::staticBodyOf(Collider2D& c) {
  if (!c._staticBody) {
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

void Physics2D::World::build(Collider2D& c, bool reattach) {
  Rigidbody2D* rb = nullptr;
  if (reattach || !c._body) {
    rb = c.getComponentInParent<Rigidbody2D>();
  } else if (c._body != c._staticBody) {
    rb = c._attached.get();  // bodies coming and going rebuild their colliders with a fresh search
  }
  if (rb && !rb->_body) rb = nullptr;
  b2Body* body = rb ? rb->_body : &staticBodyOf(c);
  std::vector<PendingShape> shapes;
  {
    FixtureSink sink(c, rb ? &rb->transform() : nullptr, shapes);
    c.buildShapes(sink);
  }
  const bool sensor = c.isTrigger();
  const int layer = c.gameObject().layer();
  // Fixtures stay only on the same body and layer (their filtering and contacts remain valid).
  std::vector<bool> keep(c._fixtures.size(), false), built(shapes.size(), false);
  if (body == c._body && layer == c._builtLayer) {
    using Keyed = std::pair<ShapeKey, std::size_t>;
    std::vector<Keyed> old, fresh;
    old.reserve(c._fixtures.size());
    fresh.reserve(shapes.size());
    for (std::size_t i = 0; i < c._fixtures.size(); ++i)
      old.emplace_back(keyOf(*c._fixtures[i]->GetShape(), c._fixtures[i]->IsSensor()), i);
    for (std::size_t i = 0; i < shapes.size(); ++i) fresh.emplace_back(keyOf(shapeOf(shapes[i]), sensor), i);
    auto byKey = [](const Keyed& a, const Keyed& b) { return a.first < b.first; };
    std::sort(old.begin(), old.end(), byKey);
    std::sort(fresh.begin(), fresh.end(), byKey);
    for (std::size_t i = 0, j = 0; i < old.size() && j < fresh.size();) {
      if (old[i].first < fresh[j].first) {
        ++i;
      } else if (fresh[j].first < old[i].first) {
        ++j;
      } else {
        keep[old[i++].second] = true;
        built[fresh[j++].second] = true;
      }
    }
  }
  // Bodies near the replaced and the new fixtures wake, so nothing rests on ground that has gone.
  b2AABB changedBox;
  bool changed = false;
  std::vector<b2Fixture*> fixtures;
  fixtures.reserve(shapes.size());
  rebuilding = true;  // contacts of replaced fixtures end without an exit notice
  for (std::size_t i = 0; i < c._fixtures.size(); ++i) {
    b2Fixture* f = c._fixtures[i];
    if (keep[i]) {
      fixtures.push_back(f);
      continue;
    }
    addBox(changedBox, changed, *f);
    c._body->DestroyFixture(f);
  }
  rebuilding = false;
  if (rb) releaseStaticBody(c);
  c._attached = rb;
  c._body = body;
  const Transform& t = c.transform();
  c._builtPosition = t.position();
  c._builtRotation = t.rotation();
  c._builtScale = t.lossyScale();
  c._builtLayer = layer;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    if (built[i]) continue;
    b2FixtureDef def;
    def.shape = &shapeOf(shapes[i]);
    def.density = 1.f;
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = sensor;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    b2Fixture* f = body->CreateFixture(&def);
    addBox(changedBox, changed, *f);
    fixtures.push_back(f);
  }
  c._fixtures = std::move(fixtures);
  if (!changed) return;
  WakeQuery query;
  world.QueryAABB(&query, changedBox);
  if (rb) rb->applyMass();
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
  if (j.autoConfigureConnectedAnchor) j.connectedAnchor = fromB2(other->GetLocalPoint(own->_body->GetWorldPoint(def.localAnchorA)));
  def.localAnchorB = toB2(j.connectedAnchor);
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
  auto list = joints;
  for (auto& r : list) {
    HingeJoint2D* j = r.get();
    if (!j || !j->_joint) continue;
    j->_reactionForce = fromB2(j->_joint->GetReactionForce(1.f / dt));
    j->_reactionTorque = j->_joint->GetReactionTorque(1.f / dt);
    if (j->_reactionForce.magnitude() > j->breakForce || std::abs(j->_reactionTorque) > j->breakTorque) {
      world.DestroyJoint(j->_joint);
      j->_joint = nullptr;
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
    const Transform& t = rb->transform();
    Vector2 pos = t.position().xy();
    float angle = planarAngle(t.rotation());
    if (pos != rb->_syncedPosition || angle != rb->_syncedAngle) {
      rb->_body->SetTransform(toB2(pos), angle);
      rb->_body->SetAwake(true);
      rb->_syncedPosition = pos;
      rb->_syncedAngle = angle;
    }
    if (dt > 0.f && rb->_hasMoveTarget)
      rb->_body->SetLinearVelocity(toB2((rb->_moveTarget - fromB2(rb->_body->GetPosition())) / dt));
    if (dt > 0.f && rb->_hasMoveRotation)
      rb->_body->SetAngularVelocity((rb->_moveRotation * b2_pi / 180.f - rb->_body->GetAngle()) / dt);
  }
  for (auto& r : colliders) {
    Collider2D* c = r.get();
    if (!c) continue;
    const Transform& t = c->transform();
    bool moved = c->_body && c->_body == c->_staticBody && (t.position() != c->_builtPosition || !(t.rotation() == c->_builtRotation) ||
                                        t.lossyScale() != c->_builtScale);
    if (moved || c->gameObject().layer() != c->_builtLayer) build(*c);
  }
  for (auto& r : joints)
    if (HingeJoint2D* j = r.get(); j && !j->_joint && !j->_broken) createJoint(*j);
}

void Physics2D::World::pullTransforms() {
  for (auto& r : bodies) {
    Rigidbody2D* rb = r.get();
    if (!rb || !rb->_body || rb->_bodyType == RigidbodyType2D::Static) continue;
    if (rb->_hasMoveTarget) rb->_body->SetLinearVelocity(b2Vec2_zero);
    if (rb->_hasMoveRotation) rb->_body->SetAngularVelocity(0.f);
    rb->_hasMoveTarget = rb->_hasMoveRotation = false;
    Vector2 pos = fromB2(rb->_body->GetPosition());
    float angle = rb->_body->GetAngle();
    Transform& t = rb->transform();
    if (pos != rb->_syncedPosition) t.setPosition({pos.x, pos.y, t.position().z});
    if (angle != rb->_syncedAngle) t.setRotation(Quaternion::angleAxis(angle * 180.f / b2_pi, Vector3::forward()));
    rb->_syncedPosition = t.position().xy();
    rb->_syncedAngle = planarAngle(t.rotation());
    if (rb->_syncedAngle != angle || rb->_syncedPosition != pos) {
      // The transform rounds the pose; keep Box2D on exactly what the scene shows.
      rb->_body->SetTransform(toB2(rb->_syncedPosition), rb->_syncedAngle);
    }
  }
}

// ---- notices

void Physics2D::World::record(b2Contact* contact, ContactNotice2D::Kind kind) {
  Collider2D* a = colliderOf(contact->GetFixtureA());
  Collider2D* b = colliderOf(contact->GetFixtureB());
  if (!a || !b) return;
  ContactNotice2D notice;
  notice.kind = kind;
  notice.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  notice.a = a->id();
  notice.b = b->id();
  if (!notice.trigger && kind != ContactNotice2D::Kind::Exit) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    notice.normal = fromB2(manifold.normal);
    int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) notice.points.push_back(fromB2(manifold.points[i]));
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    b2Vec2 at = count > 0 ? manifold.points[0] : bb->GetWorldCenter();
    notice.relativeVelocity = fromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
  }
  notices.push_back(std::move(notice));
}

void Physics2D::World::BeginContact(b2Contact* contact) {
  if (!stepping) return;  // contacts are found only by the step
  begunThisStep.push_back(contact);
  record(contact, ContactNotice2D::Kind::Enter);
}

void Physics2D::World::EndContact(b2Contact* contact) {
  if (rebuilding) return;  // the same collider is built again at once
  if (stepping) std::erase(begunThisStep, contact);
  record(contact, ContactNotice2D::Kind::Exit);
}

namespace {

bool receives(const GameObject& object) { return !object.isDestroyed() && object.activeInHierarchy(); }

// Delivers one notice to self's object, then to its body's object when that is another one.
void deliverSide(const ContactNotice2D& n, Collider2D& self, Collider2D& other, bool selfIsA) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
  Collision2D collision;
  if (!n.trigger) {
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.gameObject = &other.gameObject();
    collision.relativeVelocity = selfIsA ? n.relativeVelocity : -n.relativeVelocity;
    Vector2 normal = selfIsA ? -n.normal : n.normal;
    for (Vector2 p : n.points) collision.contacts.push_back({p, normal});
  }
  for (GameObject* target : targets) {
    if (!target) continue;
    for (ContactReceiver2D* receiver : target->getComponents<ContactReceiver2D>()) {
      if (!receives(*target) || self.isDestroyed() || other.isDestroyed()) return;
      if (dynamic_cast<Component*>(receiver)->isDestroyed()) continue;
      using K = ContactNotice2D::Kind;
      if (n.trigger) {
        if (n.kind == K::Enter) receiver->onTriggerEnter2D(other);
        if (n.kind == K::Stay) receiver->onTriggerStay2D(other);
        if (n.kind == K::Exit) receiver->onTriggerExit2D(other);
      } else {
        if (n.kind == K::Enter) receiver->onCollisionEnter2D(collision);
        if (n.kind == K::Stay) receiver->onCollisionStay2D(collision);
        if (n.kind == K::Exit) receiver->onCollisionExit2D(collision);
      }
    }
  }
}

}  // namespace

void Physics2D::World::deliverNotices() {
  std::sort(begunThisStep.begin(), begunThisStep.end());
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
    if (c->IsTouching() && !std::binary_search(begunThisStep.begin(), begunThisStep.end(), c))
      record(c, ContactNotice2D::Kind::Stay);
  begunThisStep.clear();
  auto list = std::move(notices);
  notices.clear();
  for (const ContactNotice2D& n : list) {
    Collider2D* a = colliderById(n.a);
    Collider2D* b = colliderById(n.b);
    if (!a || !b) continue;
    deliverSide(n, *a, *b, true);
    if (colliderById(n.a) && colliderById(n.b)) deliverSide(n, *b, *a, false);
  }
}

}  // namespace engine

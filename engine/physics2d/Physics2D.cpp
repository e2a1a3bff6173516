/*
 * Runs the 2D physics step and answers the static queries over the current world. Within a step,
 * queued builds and moved transforms enter Box2D first, and the resulting poses are written back
 * before notices go out, so handlers see transforms that match the step. In queries, Box2D reports
 * candidate fixtures to a callback, which drops those without a collider or outside the layer mask
 * and records the rest that qualify. With no world alive, queries return empty results.
 */
#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <vector>

#include "engine/physics2d/internal/Box2DWorld.h"

namespace engine {

namespace {

// Bit n of the mask admits layer n, so mask 5 (binary 101) admits layers 0 and 2. The & 31 keeps
// the shift inside the 32 bits.
bool inMask(const Collider2D& c, std::uint32_t mask) { return (mask >> (c.layer() & 31)) & 1u; }

// Colliders in creation order, each once.
std::vector<Collider2D*> uniqueInOrder(std::vector<Collider2D*> found) {
  std::sort(found.begin(), found.end(),
            [](Collider2D* a, Collider2D* b) { return a->creationOrder() < b->creationOrder(); });
  // A collider with several fixtures can be found several times; the sort has put its entries side
  // by side, which std::unique relies on.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

// Box2D reports fixtures by bounding box only, so each candidate still gets an exact shape test
// here.
class OverlapQuery : public b2QueryCallback {
 public:
  OverlapQuery(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask) : _shape(shape), _xf(xf), _mask(mask) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = colliderOf(fixture);
    // Returning true tells Box2D to go on with the search.
    if (!c || !inMask(*c, _mask)) return true;
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child)
      if (b2TestOverlap(&_shape, 0, fixture->GetShape(), child, _xf, fixture->GetBody()->GetTransform())) {
        hits.push_back(c);
        // One overlapping child is enough to count the fixture.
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
    // A result of -1 makes Box2D ignore this fixture and leave the ray at its current length.
    if (!c || !inMask(*c, _mask)) return -1.f;
    hit.collider = c;
    hit.point = fromB2(point);
    hit.normal = fromB2(normal);
    hit.fraction = fraction;
    // Cuts the ray off at this hit, so later reports can only be nearer and the last one recorded
    // is the closest.
    return fraction;
  }
  RaycastHit2D hit;

 private:
  std::uint32_t _mask;
};

}  // namespace

// ---------------------------------------------------------------- Physics2D

Physics2D::Physics2D(SceneRuntime& runtime)
    : _runtime(runtime), _world(std::make_unique<World>(runtime)) {
  _runtime.addSystem(this);
}

Physics2D::~Physics2D() {
  _runtime.removeSystem(this);
}

Physics2D* Physics2D::current() { return ScopedBinding<Physics2D>::current(); }

void Physics2D::physicsStep(float fixedDelta) {
  World& w = *_world;
  // Catches edits made directly on the layer matrix, which do not pass through
  // ignoreLayerCollision.
  if (w.filteredVersion != _runtime.layerMatrix().version()) w.refilter();
  w.applyPending();
  w.pushTransforms(fixedDelta);
  // While this is set, requestBuild queues colliders instead of touching fixtures, because Box2D's
  // world is locked during Step.
  w.stepping = true;
  w.world.Step(fixedDelta, kVelocityIterations, kPositionIterations);
  w.stepping = false;
  w.pullTransforms();
  // Builds requested inside Step happen here, before any handler runs.
  w.applyPending();
  w.notices.deliver();
  w.checkJoints(fixedDelta);
}

Vector2 Physics2D::gravity() { return current() ? fromB2(current()->world().world.GetGravity()) : Vector2{}; }

void Physics2D::setGravity(Vector2 gravity) {
  if (current()) current()->world().world.SetGravity(toB2(gravity));
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!current()) return;
  current()->_runtime.layerMatrix().ignore(layerA, layerB, ignore);
  // Applies the change to existing contacts now and records the new version, so the next step does
  // not refilter again for it.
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
  // Keeps a very thin or zero-sized box from becoming a degenerate polygon: size 0 still gets a
  // half extent of b2_linearSlop.
  box.SetAsBox(std::max(size.x * 0.5f, b2_linearSlop), std::max(size.y * 0.5f, b2_linearSlop));
  b2Transform xf(toB2(center), b2Rot(angleDegrees * b2_pi / 180.f));
  return overlap(box, xf, layerMask);
}

RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) {
  Physics2D* physics = current();
  Vector2 dir = direction.normalized();
  // The negated comparison also rejects a NaN distance.
  if (!physics || dir == Vector2::zero() || !(distance > 0.f)) return {};
  // Box2D needs a finite segment; beyond a million units there is no level.
  float length = std::min(distance, 1.0e6f);
  ClosestRay ray(layerMask);
  physics->world().world.RayCast(&ray, toB2(origin), toB2(origin + dir * length));
  // The direction has unit length, so a fraction of 0.25 on a ray of length 20 is a distance of 5.
  if (ray.hit) ray.hit.distance = ray.hit.fraction * length;
  return ray.hit;
}

}  // namespace engine

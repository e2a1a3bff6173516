/*
 * Holds a collider's settings and turns them into Box2D fixtures through the world of its own
 * runtime. Enabling registers the collider; from then on, setters for shape, offset or trigger
 * state store the value and call rebuild, which asks the world for a new build. The world then
 * calls back buildShapes, where each subclass emits its outline into a ShapeSink2D with the offset
 * already added. Friction and bounciness skip that path and are written straight onto the existing
 * fixtures.
 */
#include "engine/physics2d/Collider2D.h"

#include <array>
#include <cmath>

#include "engine/physics2d/internal/Box2DWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

namespace engine {

void Collider2D::onEnable() {
  if (auto* world = Physics2D::World::of(*this)) world->addCollider(*this);
}

void Collider2D::onDisable() {
  if (auto* world = Physics2D::World::of(*this); world && _registered) world->removeCollider(*this);
  // Cleared even when no world is found, so no pointer to a Box2D object stays behind.
  _fixtures.clear();
  _body = nullptr;
}

void Collider2D::rebuild() {
  // Before registration a setter only stores its value; addCollider builds later from whatever is
  // set by then.
  if (!_registered) return;
  if (auto* world = Physics2D::World::of(*this)) world->requestBuild(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
  _isTrigger = trigger;
  rebuild();
}

void Collider2D::setOffset(Vector2 offset) {
  _offset = offset;
  rebuild();
}

void Collider2D::setSharedMaterial(Ref<PhysicsMaterial2D> material) {
  _sharedMaterial = std::move(material);
  // Surface values do not alter the shapes, so the fixtures stay in place instead of being
  // rebuilt.
  for (b2Fixture* f : _fixtures) {
    f->SetFriction(friction());
    f->SetRestitution(bounciness());
  }
}

float Collider2D::friction() const {
  const PhysicsMaterial2D* m = _sharedMaterial.get();
  // Without a material, a default-constructed one supplies the value, so the defaults are kept in
  // PhysicsMaterial2D alone.
  return m ? m->friction : PhysicsMaterial2D{}.friction;
}

float Collider2D::bounciness() const {
  const PhysicsMaterial2D* m = _sharedMaterial.get();
  return m ? m->bounciness : PhysicsMaterial2D{}.bounciness;
}

int Collider2D::layer() const { return gameObject().layer(); }

Bounds Collider2D::bounds() const {
  if (_fixtures.empty()) return {transform().position() * 1.f, Vector3::zero()};
  // A b2AABB has no empty value to start from, so the union begins with a real box.
  b2AABB box = fixtureBox(*_fixtures.front(), 0);
  for (b2Fixture* f : _fixtures)
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) box.Combine(fixtureBox(*f, child));
  return Bounds::fromMinMax({box.lowerBound.x, box.lowerBound.y, 0.f}, {box.upperBound.x, box.upperBound.y, 0.f});
}

void Collider2D::serialize(Archive& ar) {
  ar("isTrigger", _isTrigger);
  ar("offset", _offset);
  ar("sharedMaterial", _sharedMaterial);
}

void CircleCollider2D::setRadius(float radius) {
  _radius = radius;
  rebuild();
}
void CircleCollider2D::serialize(Archive& ar) {
  Collider2D::serialize(ar);
  ar("radius", _radius);
}
void CircleCollider2D::buildShapes(ShapeSink2D& sink) const { sink.circle(offset(), _radius); }

void BoxCollider2D::setSize(Vector2 size) {
  _size = size;
  rebuild();
}
void BoxCollider2D::serialize(Archive& ar) {
  Collider2D::serialize(ar);
  ar("size", _size);
}
void BoxCollider2D::buildShapes(ShapeSink2D& sink) const {
  Vector2 h = _size * 0.5f, o = offset();
  // Counterclockwise from the lower left: size (2, 1) with offset (1, 0) gives (0, -0.5), (2,
  // -0.5), (2, 0.5), (0, 0.5).
  std::array<Vector2, 4> corners{o + Vector2{-h.x, -h.y}, o + Vector2{h.x, -h.y}, o + Vector2{h.x, h.y},
                                 o + Vector2{-h.x, h.y}};
  sink.polygon(corners);
}

void PolygonCollider2D::setPaths(std::vector<std::vector<Vector2>> paths) {
  _paths = std::move(paths);
  rebuild();
}
void PolygonCollider2D::serialize(Archive& ar) {
  Collider2D::serialize(ar);
  ar("paths", _paths);
}
void PolygonCollider2D::buildShapes(ShapeSink2D& sink) const {
  std::vector<Vector2> moved;
  for (const auto& path : _paths) {
    // One buffer serves every path, but each path reaches the sink as a polygon of its own.
    moved.clear();
    for (Vector2 p : path) moved.push_back(p + offset());
    sink.polygon(moved);
  }
}

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
  // Setting equal points again keeps the present fixtures and asks for no build.
  if (points == _points) return;
  _points = std::move(points);
  rebuild();
}
void EdgeCollider2D::serialize(Archive& ar) {
  Collider2D::serialize(ar);
  ar("points", _points);
}
void EdgeCollider2D::buildShapes(ShapeSink2D& sink) const {
  // Without an offset the stored points go to the sink directly, which saves a copy.
  if (offset() == Vector2::zero()) {
    sink.edges(_points);
    return;
  }
  std::vector<Vector2> moved;
  moved.reserve(_points.size());
  for (Vector2 p : _points) moved.push_back(p + offset());
  sink.edges(moved);
}

}  // namespace engine

/*
 * Converts a collider's outline from its local space into Box2D shapes in the frame of its body,
 * appending them to the caller's list. The transforms are captured on construction, so a sink
 * serves one build and must not be kept across a move. Outlines are transformed and welded first,
 * so the later size and winding tests see final coordinates.
 */
#include "engine/physics2d/internal/FixtureSink.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/internal/Box2DWorld.h"
#include "engine/physics2d/internal/PolygonPieces.h"
#include "engine/scene/GameObject.h"

namespace engine {

const b2Shape& shapeOf(const PendingShape& pending) {
  return std::visit([](const auto& shape) -> const b2Shape& { return shape; }, pending);
}

FixtureSink::FixtureSink(const Collider2D& collider, const Transform* bodyTransform, std::vector<PendingShape>& out)
    : _collider(collider), _out(out) {
  // The collider's transform is affine: three points give it, instead of a walk up the
  // hierarchy for every point.
  const Transform& t = collider.transform();
  _origin = t.transformPoint(Vector3::zero());
  _axisX = t.transformPoint(Vector3::right()) - _origin;
  _axisY = t.transformPoint(Vector3::up()) - _origin;
  // Only position and rotation are undone, so any scale of the body stays in the shape. Without a
  // body transform, points remain in world space.
  if (bodyTransform) {
    _bodyPosition = bodyTransform->position();
    _bodyRotationInverse = bodyTransform->rotation().inverse();
    _inBodyFrame = true;
  }
}

void FixtureSink::circle(Vector2 center, float radius) {
  Vector3 s = _collider.transform().lossyScale();
  float r = radius * std::max(std::abs(s.x), std::abs(s.y));
  // Written as a negation so that NaN is rejected along with zero.
  if (!(r > 0.f)) return;
  b2CircleShape shape;
  shape.m_p = local(center);
  shape.m_radius = r;
  _out.emplace_back(shape);
}

void FixtureSink::polygon(std::span<const Vector2> points) {
  std::vector<b2Vec2> pts = welded(points);
  // Welding compares neighbours in sequence, so a closing point that repeats the first is still
  // there.
  if (pts.size() > 1 && b2DistanceSquared(pts.front(), pts.back()) < b2_linearSlop * b2_linearSlop) pts.pop_back();
  if (pts.size() < 3) return;
  float area = 0.f;
  for (std::size_t i = 0; i < pts.size(); ++i) area += b2Cross(pts[i], pts[(i + 1) % pts.size()]);
  // The sum is twice the signed area, negative for clockwise points, which a mirroring scale can
  // cause: (0,0), (0,1), (1,1) gives -1 and is reversed.
  if (area < 0.f) std::reverse(pts.begin(), pts.end());
  if (pts.size() <= b2_maxPolygonVertices && isConvex(pts)) {
    addPolygon(pts.data(), int(pts.size()));
    return;
  }
  for (auto& tri : earClip(std::move(pts))) addPolygon(tri.data(), 3);
}

void FixtureSink::edges(std::span<const Vector2> points) {
  std::vector<b2Vec2> pts = welded(points);
  // The line is left open: n welded points make n - 1 edges, and fewer than two make none.
  for (std::size_t i = 1; i < pts.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(pts[i - 1], pts[i]);
    _out.emplace_back(edge);
  }
}

b2Vec2 FixtureSink::local(Vector2 p) const {
  Vector3 world = _origin + _axisX * p.x + _axisY * p.y;
  if (!_inBodyFrame) return toB2(world.xy());
  Vector3 rel = _bodyRotationInverse * (world - _bodyPosition);
  return {rel.x, rel.y};
}

std::vector<b2Vec2> FixtureSink::welded(std::span<const Vector2> points) const {
  std::vector<b2Vec2> out;
  out.reserve(points.size());
  for (Vector2 p : points) {
    b2Vec2 q = local(p);
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
    // Measured from the last point kept, so a run of tiny steps still advances: with a slop of
    // 0.005, x = 0, 0.003, 0.006 keeps 0 and 0.006.
    if (out.empty() || b2DistanceSquared(out.back(), q) >= b2_linearSlop * b2_linearSlop) out.push_back(q);
  }
  return out;
}

void FixtureSink::addPolygon(const b2Vec2* points, int count) {
  if (!usablePolygon(points, count)) return;
  b2PolygonShape shape;
  shape.Set(points, count);
  _out.emplace_back(shape);
}

}  // namespace engine

#pragma once

// Turns a collider's shapes into Box2D shapes in the frame of the body they go on: placed and
// scaled by the collider's transform, close points welded, polygons cut into convex pieces.

#include <box2d/box2d.h>

#include <span>
#include <variant>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class Transform;

// A shape waiting to become a fixture.
using PendingShape = std::variant<b2CircleShape, b2EdgeShape, b2PolygonShape>;
const b2Shape& shapeOf(const PendingShape& pending);

class FixtureSink : public ShapeSink2D {
 public:
  // Shapes land in the body's frame, or in world space when bodyTransform is null (static body).
  FixtureSink(const Collider2D& collider, const Transform* bodyTransform, std::vector<PendingShape>& out);

  void circle(Vector2 center, float radius) override;
  void polygon(std::span<const Vector2> points) override;
  void edges(std::span<const Vector2> points) override;

 private:
  b2Vec2 local(Vector2 p) const;
  // Points in the body frame, each at least the linear slop from the one kept before it.
  std::vector<b2Vec2> welded(std::span<const Vector2> points) const;
  void addPolygon(const b2Vec2* points, int count);

  const Collider2D& _collider;
  std::vector<PendingShape>& _out;
  Vector3 _origin, _axisX, _axisY;
  Vector3 _bodyPosition;
  Quaternion _bodyRotationInverse;
  bool _inBodyFrame = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics3d/Bounds.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Receives a collider's shapes in the collider's own frame (offset included); the world turns
// them into fixtures on the body, scaled and placed by the transforms.
class ShapeSink2D {
 public:
  virtual ~ShapeSink2D() = default;
  virtual void circle(Vector2 center, float radius) = 0;
  // A closed simple polygon, any winding; split into convex pieces as needed.
  virtual void polygon(std::span<const Vector2> points) = 0;
  // Two-sided segments between consecutive points.
  virtual void edges(std::span<const Vector2> points) = 0;
};

// Base of the 2D colliders. Without a Rigidbody2D on the object or a parent, the collider is static
// (its own static Box2D body at the origin, so rebuilding it never walks other colliders' fixtures)
// and follows its transform (position, rotation, scale) every step.
// The layer is the object's; the collision matrix of Physics2D decides which layers meet.
class Collider2D : public Component {
 public:
  bool isTrigger() const { return _isTrigger; }
  void setIsTrigger(bool trigger);
  Vector2 offset() const { return _offset; }
  void setOffset(Vector2 offset);
  const Ref<PhysicsMaterial2D>& sharedMaterial() const { return _sharedMaterial; }
  void setSharedMaterial(Ref<PhysicsMaterial2D> material);
  float friction() const;
  float bounciness() const;
  int layer() const;

  // World bounds of the built shapes (z 0, no depth); at the transform when nothing is built.
  Bounds bounds() const;
  // The body the collider is attached to; null for the static world body.
  Rigidbody2D* attachedRigidbody() const { return _attached.get(); }

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  // Subclasses call this when their shape changes; bodies that touched the old shape wake.
  void rebuild();
  virtual void buildShapes(ShapeSink2D& sink) const = 0;

 private:
  friend struct Physics2D::World;
  friend class ContactNotices2D;

  bool _isTrigger = false;
  Vector2 _offset;
  Ref<PhysicsMaterial2D> _sharedMaterial;

  bool _registered = false;
  b2Body* _body = nullptr;
  b2Body* _staticBody = nullptr;  // owned while no Rigidbody2D carries the collider
  Ref<Rigidbody2D> _attached;
  std::vector<b2Fixture*> _fixtures;
  Vector3 _builtPosition;  // pose the shapes were built at (static colliders)
  Quaternion _builtRotation;
  Vector3 _builtScale;
  int _builtLayer = 0;
  std::uint32_t _listenedStep = 0;  // the last step whose contacts somebody heard
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }
  void setRadius(float radius);
  void serialize(Archive& ar) override;

 protected:
  void buildShapes(ShapeSink2D& sink) const override;

 private:
  float _radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return _size; }
  void setSize(Vector2 size);
  void serialize(Archive& ar) override;

 protected:
  void buildShapes(ShapeSink2D& sink) const override;

 private:
  Vector2 _size = Vector2::one();
};

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<std::vector<Vector2>>& paths() const { return _paths; }
  void setPaths(std::vector<std::vector<Vector2>> paths);
  void serialize(Archive& ar) override;

 protected:
  void buildShapes(ShapeSink2D& sink) const override;

 private:
  std::vector<std::vector<Vector2>> _paths;
};

// A polyline of two-sided segments. Points closer than Box2D's linear slop are welded first.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return _points; }
  void setPoints(std::vector<Vector2> points);
  void serialize(Archive& ar) override;

 protected:
  void buildShapes(ShapeSink2D& sink) const override;

 private:
  std::vector<Vector2> _points{{-0.5f, 0.f}, {0.5f, 0.f}};
};

}  // namespace engine

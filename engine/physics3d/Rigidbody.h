#pragma once

#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Component.h"

namespace engine {

// A Bullet body for its object; the solid colliders on the object and its children make its
// shape. Dynamic, or kinematic: moved only by its transform, it pushes dynamic bodies and is
// never pushed. Its pose is its object's: moving the transform from code teleports the body
// and keeps its velocity; after each step a dynamic body writes its pose back.
// The centre of mass is the object's origin; the inertia is the shape's box at the set mass.
// Velocities are units and radians per second. Drag slows by 1 / (1 + drag * step) each step.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void setMass(float mass);
  float drag() const { return _drag; }
  void setDrag(float drag) { _drag = drag; }
  float angularDrag() const { return _angularDrag; }
  void setAngularDrag(float angularDrag) { _angularDrag = angularDrag; }
  bool useGravity() const { return _useGravity; }
  void setUseGravity(bool useGravity);
  bool isKinematic() const { return _isKinematic; }
  void setIsKinematic(bool kinematic);
  // The spin never exceeds this (radians per second): every change and every step clamps it.
  float maxAngularVelocity() const { return _maxAngularVelocity; }
  void setMaxAngularVelocity(float radiansPerSecond);

  Vector3 velocity() const;
  void setVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 radiansPerSecond);
  Vector3 position() const;
  Quaternion rotation() const;

  // Dynamic bodies only, and only while the body is in a world; the rest are ignored.
  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  // A push away from the centre: explosionForce along the line from the centre to the body,
  // falling off linearly to nothing at explosionRadius (a radius of 0 pushes at full force at any
  // distance; a body beyond the radius gets nothing). The upwards modifier lowers the apparent
  // centre by that much along the world's up, so the push lifts the body.
  void addExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);

  // Sleeping zeroes the velocity; the body wakes on contact, on a push or on wakeUp.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Physics3D::World;
  friend class Physics3D;
  friend class Collider;
  // The Bullet body, built now if it waits for the next step; null outside a world.
  Physics3D::BodyState* state() const;
  void setAngular(Vector3 radiansPerSecond);

  float _mass = 1.f;
  float _drag = 0.f;
  float _angularDrag = 0.05f;
  bool _useGravity = true;
  bool _isKinematic = false;
  float _maxAngularVelocity = 7.f;

  std::unique_ptr<Physics3D::BodyState> _state;
  Vector3 _pendingForce;  // Force and Acceleration pushes for the next step, as accelerations
  Vector3 _pendingTorque;
};

}  // namespace engine

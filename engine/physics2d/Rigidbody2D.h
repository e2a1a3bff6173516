#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/ForceMode2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// A Box2D body for its object; the colliders on the object and its children attach to it.
// Angles are degrees, angular velocity degrees per second.
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return _bodyType; }
  void setBodyType(RigidbodyType2D type);
  Vector2 velocity() const;
  void setVelocity(Vector2 velocity);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float mass() const { return _mass; }
  void setMass(float mass);
  float drag() const { return _drag; }
  void setDrag(float linearDamping);
  float angularDrag() const { return _angularDrag; }
  void setAngularDrag(float angularDamping);
  float gravityScale() const { return _gravityScale; }
  void setGravityScale(float scale);
  bool freezeRotation() const { return _freezeRotation; }
  void setFreezeRotation(bool freeze);
  bool simulated() const { return _simulated; }
  void setSimulated(bool simulated);

  Vector2 position() const;
  float rotation() const;
  // Kinematic bodies reach the target during the next step, pushing what they meet.
  void movePosition(Vector2 target);
  void moveRotation(float degrees);

  void addForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Sleeping zeroes the velocity; the body wakes on contact or wakeUp.
  void sleep();
  void wakeUp();
  bool isSleeping() const;
  bool isAwake() const { return !isSleeping(); }

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Physics2D::World;
  void applyProperties();
  void applyMass();

  RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
  float _mass = 1.f;
  float _drag = 0.f;
  float _angularDrag = 0.05f;
  float _gravityScale = 1.f;
  bool _freezeRotation = false;
  bool _simulated = true;

  b2Body* _body = nullptr;
  Vector2 _syncedPosition;  // Box2D's pose when last exchanged with the transform
  float _syncedAngle = 0.f;
  Vector2 _shownPosition;  // the transform's pose then, as it reads back
  Quaternion _shownRotation;
  bool _hasMoveTarget = false;
  Vector2 _moveTarget;
  bool _hasMoveRotation = false;
  float _moveRotation = 0.f;
};

}  // namespace engine

#pragma once

#include <limits>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Component.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

// A revolute joint between the Rigidbody2D of its object and connectedBody (the world when empty).
// Anchors are in the local frames of the two bodies. When the reaction force or torque of a step
// exceeds its break value, the joint breaks: it is destroyed with its component.
class HingeJoint2D : public Component {
 public:
  Ref<Rigidbody2D> connectedBody;
  Vector2 anchor;
  Vector2 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  bool useLimits = false;
  float lowerAngle = 0.f;  // degrees
  float upperAngle = 0.f;
  bool useMotor = false;
  float motorSpeed = 0.f;  // degrees per second
  float maxMotorTorque = 10000.f;
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();

  bool isBroken() const { return _broken; }
  // Reaction of the last step, for the break check and for tools.
  Vector2 reactionForce() const { return _reactionForce; }
  float reactionTorque() const { return _reactionTorque; }

  void serialize(Archive& ar) override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend struct Physics2D::World;

  b2Joint* _joint = nullptr;
  bool _broken = false;
  Vector2 _reactionForce;
  float _reactionTorque = 0.f;
};

}  // namespace engine

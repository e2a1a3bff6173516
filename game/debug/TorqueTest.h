#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics3d/ForceMode.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Component.h"

// Spins the rigid body on its object, to try out torque and the spin limit: once on addTorque,
// or on every physics step while _enableAutoRotate is set.
class TorqueTest : public engine::Component {
 public:
  void addTorque();
  void OnMaxAngularSpeed(float value);

  void serialize(engine::Archive& ar) override;

 protected:
  void awake() override;
  void fixedUpdate() override;

 private:
  engine::Vector3 _toruqeDir{1.f, 0.f, 0.f};
  float _strength = 1.f;
  engine::ForceMode _forceMode = engine::ForceMode::Acceleration;
  bool _enableAutoRotate = false;
  float _maxAngularSpeed = 7.f;
  engine::Ref<engine::Rigidbody> _rb;
};

/*
 * Applies a settable torque to the rigid body that awake looks up once; with no body, the calls
 * leave physics untouched.
 */
#include "game/debug/TorqueTest.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

void TorqueTest::awake() { _rb = gameObject().getComponent<engine::Rigidbody>(); }

void TorqueTest::fixedUpdate() {
  if (_enableAutoRotate) addTorque();
}

void TorqueTest::addTorque() {
  // A direction longer than one unit also raises the torque: (2, 0, 0) at strength 3 gives (6, 0,
  // 0).
  if (engine::Rigidbody* rb = _rb.get()) rb->addTorque(_toruqeDir * _strength, _forceMode);
}

void TorqueTest::OnMaxAngularSpeed(float value) {
  _maxAngularSpeed = value;
  if (engine::Rigidbody* rb = _rb.get()) rb->setMaxAngularVelocity(value);
}

void TorqueTest::serialize(engine::Archive& ar) {
  ar("_toruqeDir", _toruqeDir);
  ar("_strength", _strength);
  ar("_forceMode", _forceMode);
  ar("_enableAutoRotate", _enableAutoRotate);
  ar("_maxAngularSpeed", _maxAngularSpeed);
}

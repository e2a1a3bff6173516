/*
 * Keeps a body's settings and forwards them to its Box2D body while there is one. Setting setters
 * store the value first, so what was set or loaded before enabling takes effect when the world
 * creates the body and calls applyProperties. Velocity, forces and sleep live in Box2D alone:
 * without a body, writes are dropped and reads give zero or false. The public side speaks degrees
 * and Box2D radians, and the conversion happens here or in the world.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/physics2d/internal/Box2DWorld.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

namespace {
// Multiplying turns radians into degrees and dividing goes back: 90 / kDegrees is about 1.571.
constexpr float kDegrees = 180.f / b2_pi;

b2BodyType toB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    // Leaves the switch so that a value outside the enum also ends up dynamic.
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::onEnable() {
  if (auto* world = Physics2D::World::of(*this)) world->addBody(*this);
}

void Rigidbody2D::onDisable() {
  // The world also destroys the joints on this body and rebuilds its colliders without it.
  if (auto* world = Physics2D::World::of(*this)) world->removeBody(*this);
  _body = nullptr;
}

void Rigidbody2D::applyProperties() {
  if (!_body) return;
  _body->SetType(toB2(_bodyType));
  _body->SetLinearDamping(_drag);
  _body->SetAngularDamping(_angularDrag);
  _body->SetGravityScale(_gravityScale);
  _body->SetFixedRotation(_freezeRotation);
  _body->SetEnabled(_simulated);
  // Comes last because Box2D recomputes the mass from the fixtures when the type or the fixed
  // rotation changes.
  applyMass();
}

void Rigidbody2D::applyMass() {
  if (!_body || _body->GetType() != b2_dynamicBody) return;
  // Starts from the mass the fixtures give, so repeated calls do not scale an already scaled
  // value.
  _body->ResetMassData();
  b2MassData data;
  _body->GetMassData(&data);
  // Inertia is scaled by the same factor as mass, which keeps the distribution given by the
  // shapes: computed mass 4 and inertia 2 with _mass 10 become 10 and 5. The test prevents a
  // division by zero and leaves Box2D's own value when _mass is not positive.
  if (data.mass > 0.f && _mass > 0.f) {
    data.I *= _mass / data.mass;
    data.mass = _mass;
    _body->SetMassData(&data);
  }
  if (_freezeRotation) _body->SetFixedRotation(true);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  _bodyType = type;
  applyProperties();
}

Vector2 Rigidbody2D::velocity() const { return _body ? fromB2(_body->GetLinearVelocity()) : Vector2{}; }
void Rigidbody2D::setVelocity(Vector2 v) {
  if (_body) _body->SetLinearVelocity(engine::toB2(v));
}
float Rigidbody2D::angularVelocity() const { return _body ? _body->GetAngularVelocity() * kDegrees : 0.f; }
void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (_body) _body->SetAngularVelocity(degreesPerSecond / kDegrees);
}
void Rigidbody2D::setMass(float mass) {
  _mass = mass;
  applyMass();
}
void Rigidbody2D::setDrag(float linearDamping) {
  _drag = linearDamping;
  if (_body) _body->SetLinearDamping(_drag);
}
void Rigidbody2D::setAngularDrag(float angularDamping) {
  _angularDrag = angularDamping;
  if (_body) _body->SetAngularDamping(_angularDrag);
}
void Rigidbody2D::setGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}
void Rigidbody2D::setFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (_body) _body->SetFixedRotation(freeze);
}
void Rigidbody2D::setSimulated(bool simulated) {
  _simulated = simulated;
  if (_body) _body->SetEnabled(simulated);
}

// While a body exists its pose wins, so a transform moved by code shows here only after the next
// step has pushed it.
Vector2 Rigidbody2D::position() const { return _body ? fromB2(_body->GetPosition()) : transform().position().xy(); }
float Rigidbody2D::rotation() const {
  return (_body ? _body->GetAngle() : planarAngle(transform().rotation())) * kDegrees;
}

// Only records the target; a second call before the step replaces the first. The world turns it
// into a velocity for one step and then clears it.
void Rigidbody2D::movePosition(Vector2 target) {
  _moveTarget = target;
  _hasMoveTarget = true;
}
void Rigidbody2D::moveRotation(float degrees) {
  _moveRotation = degrees;
  _hasMoveRotation = true;
}

void Rigidbody2D::addForce(Vector2 force, ForceMode2D mode) {
  if (!_body) return;
  // An impulse changes the velocity at once, while a force is gathered and acts over the next
  // step. The true argument wakes a sleeping body, which would otherwise not respond.
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(engine::toB2(force), true);
  else
    _body->ApplyForceToCenter(engine::toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulse(engine::toB2(force), engine::toB2(worldPoint), true);
  else
    _body->ApplyForce(engine::toB2(force), engine::toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
  if (!_body) return;
  if (mode == ForceMode2D::Impulse)
    _body->ApplyAngularImpulse(torque, true);
  else
    _body->ApplyTorque(torque, true);
}

void Rigidbody2D::sleep() {
  if (_body) _body->SetAwake(false);  // Box2D zeroes the velocity of a body put to sleep
}
void Rigidbody2D::wakeUp() {
  if (_body) _body->SetAwake(true);
}
// False without a body, so isAwake then reports true.
bool Rigidbody2D::isSleeping() const { return _body && !_body->IsAwake(); }

void Rigidbody2D::serialize(Archive& ar) {
  ar("bodyType", _bodyType);
  ar("mass", _mass);
  ar("drag", _drag);
  ar("angularDrag", _angularDrag);
  ar("gravityScale", _gravityScale);
  ar("freezeRotation", _freezeRotation);
  ar("simulated", _simulated);
  // Brings an existing body in line with the loaded values; before enabling there is no body and
  // the call returns at once.
  if (ar.loading()) applyProperties();
}

}  // namespace engine

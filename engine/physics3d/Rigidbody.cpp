/*
 * Keeps a body's settings on the component and carries them to the Bullet body held in _state.
 * Velocity and force calls go through state(), which may sync the world first, so a body that
 * waits for the next step can be used at once; the velocity getters read _state directly and
 * answer zero until the body is in the world. Lasting forces and torques gather in two pending
 * vectors as accelerations, while impulses and velocity changes reach the Bullet body immediately.
 */
#include "engine/physics3d/Rigidbody.h"

#include "engine/physics3d/BulletWorld.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Archive.h"

namespace engine {

// Defined here because destroying the unique_ptr needs the complete BodyState, which the header
// only declares.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
  if (auto* world = Physics3D::World::of(*this)) world->addBody(*this);
}

void Rigidbody::onDisable() {
  if (auto* world = Physics3D::World::of(*this); world && _state && _state->world == world) world->removeBody(*this);
  _state.reset();
  // Pushes queued but not yet stepped are dropped, so a body enabled again does not start with
  // them.
  _pendingForce = _pendingTorque = Vector3::zero();
}

Physics3D::BodyState* Rigidbody::state() const {
  if (!_state || !_state->world) return nullptr;
  if (!_state->inWorld) _state->world->sync();
  // Tested afresh, since the sync may leave the body out of the world.
  return _state && _state->inWorld ? _state.get() : nullptr;
}

void Rigidbody::setMass(float mass) {
  // addForce divides by the mass, so zero, negative and NaN values become a tiny positive one.
  _mass = mass > 0.f ? mass : 1e-7f;
  if (_state) _state->shapeDirty = true;  // the inertia follows at the next sync
}

void Rigidbody::setUseGravity(bool useGravity) {
  _useGravity = useGravity;
  if (!_state || !_state->inWorld) return;
  btRigidBody& body = *_state->body;
  // The flag stops Bullet from handing the body the world's gravity again; the next call makes the
  // change count now.
  body.setFlags(useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(useGravity ? _state->world->world.getGravity() : btVector3(0.f, 0.f, 0.f));
  body.activate();
}

void Rigidbody::setIsKinematic(bool kinematic) { _isKinematic = kinematic; }

void Rigidbody::setMaxAngularVelocity(float radiansPerSecond) {
  _maxAngularVelocity = std::max(radiansPerSecond, 0.f);
  // Sending the current spin back through setAngular applies a lowered limit at once.
  setAngular(angularVelocity());
}

Vector3 Rigidbody::velocity() const { return _state && _state->inWorld ? fromBt(_state->body->getLinearVelocity()) : Vector3{}; }

void Rigidbody::setVelocity(Vector3 velocity) {
  if (Physics3D::BodyState* s = state(); s && !_isKinematic) {
    s->body->setLinearVelocity(toBt(velocity));
    s->body->activate();
  }
}

Vector3 Rigidbody::angularVelocity() const {
  return _state && _state->inWorld ? fromBt(_state->body->getAngularVelocity()) : Vector3{};
}

void Rigidbody::setAngularVelocity(Vector3 radiansPerSecond) {
  if (Physics3D::BodyState* s = state(); s && !_isKinematic) {
    setAngular(radiansPerSecond);
    s->body->activate();
  }
}

void Rigidbody::setAngular(Vector3 w) {
  if (!_state || !_state->inWorld) return;
  float speed = w.magnitude();
  // Scales the whole vector, so the axis is kept: (0, 10, 0) with a limit of 7 becomes (0, 7, 0).
  if (speed > _maxAngularVelocity) w = speed > 0.f ? w * (_maxAngularVelocity / speed) : Vector3::zero();
  _state->body->setAngularVelocity(toBt(w));
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
  Physics3D::BodyState* s = state();
  if (!s || _isKinematic) return;
  switch (mode) {
    // A force of 10 on a mass of 2 queues an acceleration of 5; the same Impulse adds 5 to the
    // velocity right away.
    case ForceMode::Force: _pendingForce += force / _mass; break;
    case ForceMode::Acceleration: _pendingForce += force; break;
    case ForceMode::Impulse: s->body->setLinearVelocity(s->body->getLinearVelocity() + toBt(force / _mass)); break;
    case ForceMode::VelocityChange: s->body->setLinearVelocity(s->body->getLinearVelocity() + toBt(force)); break;
  }
  s->body->activate();
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
  Physics3D::BodyState* s = state();
  if (!s || _isKinematic) return;
  // Mass-dependent modes turn through the world inverse inertia.
  Vector3 perInertia = fromBt(s->body->getInvInertiaTensorWorld() * toBt(torque));
  switch (mode) {
    case ForceMode::Force: _pendingTorque += perInertia; break;
    case ForceMode::Acceleration: _pendingTorque += torque; break;
    // Immediate changes pass through setAngular to stay within the spin limit; queued ones are not
    // clamped here.
    case ForceMode::Impulse: setAngular(angularVelocity() + perInertia); break;
    case ForceMode::VelocityChange: setAngular(angularVelocity() + torque); break;
  }
  s->body->activate();
}

void Rigidbody::addExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  if (!state() || _isKinematic) return;
  Vector3 at = position();
  float distance = Vector3::distance(at, explosionPosition);
  if (explosionRadius > 0.f && distance > explosionRadius) return;
  // With radius 10, distance 4 and force 100 the falloff is 0.6 and the push 60. The distance runs
  // to the real centre, so the upwards modifier changes only the direction.
  float falloff = explosionRadius > 0.f ? 1.f - distance / explosionRadius : 1.f;
  Vector3 from = explosionPosition - Vector3::up() * upwardsModifier;
  Vector3 direction = (at - from).normalized();
  // A body at the very centre has no way out but up.
  if (direction == Vector3::zero()) direction = Vector3::up();
  addForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::sleep() {
  if (Physics3D::BodyState* s = state(); s && !_isKinematic) {
    s->body->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    s->body->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    s->body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::wakeUp() {
  // The argument forces waking even for a kinematic body, which Bullet's plain activate() leaves
  // alone.
  if (Physics3D::BodyState* s = state()) s->body->activate(true);
}

bool Rigidbody::isSleeping() const { return _state && _state->inWorld && !_state->body->isActive(); }

// Only settings are archived; velocities and queued pushes are not.
void Rigidbody::serialize(Archive& ar) {
  ar("mass", _mass);
  ar("drag", _drag);
  ar("angularDrag", _angularDrag);
  ar("useGravity", _useGravity);
  ar("isKinematic", _isKinematic);
  ar("maxAngularVelocity", _maxAngularVelocity);
}

}  // namespace engine

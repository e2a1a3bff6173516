/*
 * Registers a collider with its runtime's physics world while it is enabled, and finds the body it
 * belongs to through the parent chain.
 */
#include "engine/physics3d/Collider.h"

#include "engine/physics3d/BulletWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"

namespace engine {

// Defined here because destroying _state needs the full ColliderState type from BulletWorld.h.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::onEnable() {
  if (auto* world = Physics3D::World::of(*this)) world->addCollider(*this);
}

void Collider::onDisable() {
  if (auto* world = Physics3D::World::of(*this); world && _state && _state->world == world) world->removeCollider(*this);
  _state.reset();
}

int Collider::layer() const { return gameObject().layer(); }

Rigidbody* Collider::attachedRigidbody() const {
  // The nearest body with a _state wins; one that is not registered is passed over and the search
  // goes on upwards.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->_state) return rb;
  return nullptr;
}

void Collider::serialize(Archive& ar) {
  ar("isTrigger", isTrigger);
  ar("center", center);
}

}  // namespace engine

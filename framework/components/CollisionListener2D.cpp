/*
 * Forwards four 2D physics callbacks to relayContact under keys of their own, apart from the 3D
 * ones. Payloads point at the callback's argument, so a handler that needs the data later must
 * copy what it wants.
 */
#include "framework/components/CollisionListener2D.h"

#include "framework/components/ContactRelay.h"
#include "framework/events/VornConstantsEvents.h"

namespace Vorn {

void CollisionListener2D::onCollisionEnter2D(const engine::Collision2D& collision) {
  relayContact(this, VornConstants::Events::ON_COLLISION_ENTER_2D, &collision);
}

void CollisionListener2D::onCollisionExit2D(const engine::Collision2D& collision) {
  relayContact(this, VornConstants::Events::ON_COLLISION_EXIT_2D, &collision);
}

// As a trigger reports just the other collider, its event offers no Collision2D data.
void CollisionListener2D::onTriggerEnter2D(engine::Collider2D& other) {
  relayContact(this, VornConstants::Events::ON_TRIGGER_ENTER_2D, &other);
}

void CollisionListener2D::onTriggerExit2D(engine::Collider2D& other) {
  relayContact(this, VornConstants::Events::ON_TRIGGER_EXIT_2D, &other);
}

}  // namespace Vorn

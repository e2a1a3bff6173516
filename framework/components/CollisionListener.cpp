/*
 * Forwards four 3D physics callbacks to relayContact, each with its own event key. The payload is
 * the address of the callback's argument and not a copy, so handlers should read it during the
 * event and not keep it.
 */
#include "framework/components/CollisionListener.h"

#include "framework/components/ContactRelay.h"
#include "framework/events/VornConstantsEvents.h"

namespace Vorn {

void CollisionListener::onCollisionEnter(const engine::Collision& collision) {
  relayContact(this, VornConstants::Events::ON_COLLISION_ENTER, &collision);
}

void CollisionListener::onCollisionExit(const engine::Collision& collision) {
  relayContact(this, VornConstants::Events::ON_COLLISION_EXIT, &collision);
}

// Trigger events carry the other collider, not a Collision, so their handlers take a different
// payload type.
void CollisionListener::onTriggerEnter(engine::Collider& other) {
  relayContact(this, VornConstants::Events::ON_TRIGGER_ENTER, &other);
}

void CollisionListener::onTriggerExit(engine::Collider& other) {
  relayContact(this, VornConstants::Events::ON_TRIGGER_EXIT, &other);
}

}  // namespace Vorn

/*
 * Sends 2D collision and trigger callbacks up the object's parents as events. The four callbacks
 * differ only in key and payload type; the shared relay helper does the building and sending.
 */
#include "framework/core/CollisionListener2D.h"

#include "framework/core/VornConstantsEvents.h"
#include "framework/core/VornExtensions.h"

namespace Vorn {

namespace {

// Contacts come by the hundred per physics step; raising one allocates nothing.
template <class T>
void relay(engine::Component* from, EventKey<T> key, T payload) {
  // Built on the stack, which keeps the raise free of heap use; the event is gone once relay
  // returns.
  Event<T> event(key, payload);
  VornExtensions::propagateEvent(from, event);
}

}  // namespace

// The payload is the address of the caller's object, so nothing here prolongs its life beyond the
// callback.
void CollisionListener2D::onCollisionEnter2D(const engine::Collision2D& collision) {
  relay(this, VornConstants::Events::ON_COLLISION_ENTER_2D, &collision);
}

void CollisionListener2D::onCollisionExit2D(const engine::Collision2D& collision) {
  relay(this, VornConstants::Events::ON_COLLISION_EXIT_2D, &collision);
}

void CollisionListener2D::onTriggerEnter2D(engine::Collider2D& other) {
  relay(this, VornConstants::Events::ON_TRIGGER_ENTER_2D, &other);
}

void CollisionListener2D::onTriggerExit2D(engine::Collider2D& other) {
  relay(this, VornConstants::Events::ON_TRIGGER_EXIT_2D, &other);
}

}  // namespace Vorn

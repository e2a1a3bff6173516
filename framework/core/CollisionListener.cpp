/*
 * Sends 3D collision and trigger callbacks up the object's parents as events. Each callback picks
 * a key and passes its argument's address to the local relay helper, which builds the event and
 * propagates it.
 */
#include "framework/core/CollisionListener.h"

#include "framework/core/VornConstantsEvents.h"
#include "framework/core/VornExtensions.h"

namespace Vorn {

namespace {

// T is deduced from both key and payload, so a payload that does not match its key fails to
// compile.
template <class T>
void relay(engine::Component* from, EventKey<T> key, T payload) {
  // The event is a local that ends with this call, so a handler must not keep a pointer to it.
  Event<T> event(key, payload);
  VornExtensions::propagateEvent(from, event);
}

}  // namespace

void CollisionListener::onCollisionEnter(const engine::Collision& collision) {
  relay(this, VornConstants::Events::ON_COLLISION_ENTER, &collision);
}

void CollisionListener::onCollisionExit(const engine::Collision& collision) {
  relay(this, VornConstants::Events::ON_COLLISION_EXIT, &collision);
}

void CollisionListener::onTriggerEnter(engine::Collider& other) {
  relay(this, VornConstants::Events::ON_TRIGGER_ENTER, &other);
}

void CollisionListener::onTriggerExit(engine::Collider& other) {
  relay(this, VornConstants::Events::ON_TRIGGER_EXIT, &other);
}

}  // namespace Vorn

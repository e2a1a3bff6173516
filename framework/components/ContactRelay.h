#pragma once

#include "framework/events/Event.h"
#include "framework/events/EventKey.h"
#include "framework/extensions/VornExtensions.h"

namespace Vorn {

// Raises one contact notice as an event propagated from the relay up its parents. Contacts come
// by the hundred per physics step; raising one allocates nothing.
template <class T>
void relayContact(engine::Component* relay, EventKey<T> key, T payload) {
  Event<T> event(key, payload);
  VornExtensions::propagateEvent(relay, event);
}

}  // namespace Vorn

#pragma once

#include "framework/core/Event.h"
#include "framework/core/EventKey.h"
#include "framework/core/VornExtensions.h"

namespace Vorn {

// Raises one contact notice as an event propagated from the relay up its parents. Contacts come
// by the hundred per physics step; raising one allocates nothing.
template <class T>
void relayContact(engine::Component* relay, EventKey<T> key, T payload) {
  Event<T> event(key, payload);
  VornExtensions::propagateEvent(relay, event);
}

}  // namespace Vorn

/*
 * Runs a timed sequence from the enable step: listen, stop listening, then dispatch from this
 * component. Both pauses go through _delay, and the disable step cancels whatever is still
 * pending.
 */
#include "framework/samples/ComponentB.h"

#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"
#include "framework/samples/ComponentA.h"

namespace {
using Payload = engine::Ref<engine::Component>;
}

void ComponentB::onEnable() {
  Vorn::VornExtensions::addListener<Payload>(this, Vorn::EventName(ComponentA::kComponentTestEvent),
                                             Vorn::EventHandler<Payload>(this, &ComponentB::onComponentTestAction));
  // One handle serves both stages: the first callback overwrites it with the second delay, so
  // onDisable() has only _delay to kill.
  _delay = Vorn::VornExtensions::delayCall(this, kStep, [this] {
    stopListening();
    _delay = Vorn::VornExtensions::delayCall(this, kStep, [this] {
      Vorn::Event<Payload> event(Vorn::EventName(ComponentA::kComponentTestEvent), Payload(this));
      Vorn::VornExtensions::dispatchEvent(this, event, true);
    });
  });
}

void ComponentB::onDisable() {
  _delay.kill();
  // Needed when disabling comes before the first delay ends, as the handler is then still
  // registered.
  stopListening();
}

void ComponentB::stopListening() {
  Vorn::VornExtensions::removeListener<Payload>(this, Vorn::EventName(ComponentA::kComponentTestEvent),
                                                Vorn::EventHandler<Payload>(this, &ComponentB::onComponentTestAction));
}

void ComponentB::onComponentTestAction(engine::Object*, Vorn::Event<Payload>&) {
  engine::Log::info("ComponentB::onComponentTestAction");
}

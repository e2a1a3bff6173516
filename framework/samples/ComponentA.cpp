/*
 * Ties a handler for the component test event to the component's enabled state, so that each
 * disable step undoes what the enable step before it registered.
 */
#include "framework/samples/ComponentA.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"

namespace {
using Payload = engine::Ref<engine::Component>;
}

void ComponentA::onEnable() {
  Vorn::VornExtensions::addListener<Payload>(this, Vorn::EventName(kComponentTestEvent),
                                             Vorn::EventHandler<Payload>(this, &ComponentA::onComponentTestAction));
}

void ComponentA::onDisable() {
  // This handler is built afresh, so it must name the same event, object and method as the one
  // added.
  Vorn::VornExtensions::removeListener<Payload>(this, Vorn::EventName(kComponentTestEvent),
                                                Vorn::EventHandler<Payload>(this, &ComponentA::onComponentTestAction));
}

void ComponentA::onComponentTestAction(engine::Object*, Vorn::Event<Payload>&) {
  engine::Log::info("ComponentA::onComponentTestAction");
}

void ComponentA::serialize(engine::Archive& ar) { ar("ps", ps); }

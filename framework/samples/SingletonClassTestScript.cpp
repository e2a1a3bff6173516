/*
 * Asks on destruction for the removal of its float handler, named by the same event, object and
 * method that a registration would use.
 */
#include "framework/samples/SingletonClassTestScript.h"

#include "engine/services/Log.h"
#include "framework/extensions/VornExtensions.h"

void SingletonClassTestScript::onDestroy() {
  Vorn::VornExtensions::removeListener<float>(this, Vorn::EventName(kTestEvent),
                                              Vorn::EventHandler<float>(this, &SingletonClassTestScript::onTestEvent));
}

void SingletonClassTestScript::onTestEvent(engine::Object*, Vorn::Event<float>&) { engine::Log::info(""); }

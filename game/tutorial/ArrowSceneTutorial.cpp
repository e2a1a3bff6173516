/*
 * Removes its own game object as soon as an ITEM_USED event arrives, with no fade and whoever sent
 * it. It listens only while enabled, so onEnable and onDisable must name the same event and
 * handler.
 */
#include "game/tutorial/ArrowSceneTutorial.h"

#include "engine/scene/SceneRuntime.h"
#include "framework/extensions/VornExtensions.h"
#include "game/events/Events.h"

namespace VornCore {

void ArrowSceneTutorial::onEnable() {
  Vorn::VornExtensions::addListener(this, Events::ITEM_USED, &ArrowSceneTutorial::onItemUsed);
}

void ArrowSceneTutorial::onDisable() {
  Vorn::VornExtensions::removeListener(this, Events::ITEM_USED, &ArrowSceneTutorial::onItemUsed);
}

void ArrowSceneTutorial::onItemUsed(engine::Object*, Vorn::Event<engine::Ref<IItem>>&) { destroy(); }

void ArrowSceneTutorial::destroy() { engine::SceneRuntime::current().destroy(&gameObject()); }

}  // namespace VornCore

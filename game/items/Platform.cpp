/*
 * Switches a stand's backdrop off, either on a direct call or when ALL_ITEMS_USED arrives, and
 * listens for that event only between enable and disable; a missing backdrop is ignored.
 */
#include "game/items/Platform.h"

#include "engine/scene/GameObject.h"
#include "engine/serial/Archive.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore {

void Platform::hideBackground() {
  if (engine::Transform* background = _background.get()) background->gameObject().setActive(false);
}

void Platform::onEnable() { Vorn::VornExtensions::addListener(this, Events::ALL_ITEMS_USED, &Platform::onAllItemsUsed); }

void Platform::onDisable() {
  Vorn::VornExtensions::removeListener(this, Events::ALL_ITEMS_USED, &Platform::onAllItemsUsed);
}

void Platform::serialize(engine::Archive& ar) { ar("_background", _background); }

}  // namespace VornCore

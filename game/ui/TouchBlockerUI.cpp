/*
 * Switches the raycast flag of one linked image from two tool events: mouse down clears it, mouse
 * up sets it again. The listeners live from enable to disable, so while the component is off the
 * flag stays as it was last set here.
 */
#include "game/ui/TouchBlockerUI.h"

#include "engine/serial/Archive.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/events/Events.h"
#include "framework/extensions/VornExtensions.h"

namespace VornCore {

using Vorn::VornExtensions;

void TouchBlockerUI::serialize(engine::Archive& ar) { ar("_image", _image); }

void TouchBlockerUI::onEnable() {
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &TouchBlockerUI::onItemMouseDown);
  VornExtensions::addListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &TouchBlockerUI::onItemMouseUp);
}

// Each removal repeats the event and handler of its addListener call; a pair that differs would
// leave a listener behind on a disabled component.
void TouchBlockerUI::onDisable() {
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_DOWN, &TouchBlockerUI::onItemMouseDown);
  VornExtensions::removeListener(this, Events::ITEM_CONTROLLER_MOUSE_UP, &TouchBlockerUI::onItemMouseUp);
}

void TouchBlockerUI::onItemMouseDown(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { setCatchesRays(false); }

void TouchBlockerUI::onItemMouseUp(engine::Object*, Vorn::Event<Vorn::ObjectPayload>&) { setCatchesRays(true); }

// Without a linked image the event changes nothing and logs an error each time.
void TouchBlockerUI::setCatchesRays(bool catches) {
  if (engine::Image* image = _image.get()) {
    image->raycastTarget = catches;
  } else {
    engine::Log::error("[TouchBlockerUI] no image (_image) linked");
  }
}

}  // namespace VornCore

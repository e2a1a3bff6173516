/*
 * Destroys its own game object on awake when the runtime finds two or more EventSystem objects; a
 * count of one or zero leaves it in place.
 */
#include "framework/core/MultipleEventSystemAvoider.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"

namespace VornCore {

void MultipleEventSystemAvoider::awake() {
  engine::SceneRuntime& runtime = gameObject().runtime();
  if (runtime.findObjectsOfType<engine::EventSystem>().size() <= 1) return;
  const std::string& name = gameObject().name();
  engine::Log::info("[" + name + "::Awake] Multiple EventSystem, deleting this: '" + name + "'");
  runtime.destroy(&gameObject());
}

}  // namespace VornCore

#include "framework/app/MultipleEventSystemAvoider.h"

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"
#include "engine/ui/EventSystem.h"

namespace VornCore {

void MultipleEventSystemAvoider::awake() {
  engine::SceneRuntime& runtime = gameObject().runtime();
  auto systems = runtime.findObjectsOfType<engine::EventSystem>();
  if (systems.size() <= 1) return;
  // The earliest created one stays, so two avoiders that start together keep one between them.
  if (&systems.front()->gameObject() == &gameObject()) return;
  const std::string& name = gameObject().name();
  engine::Log::info("[" + name + "::Awake] Multiple EventSystem, deleting this: '" + name + "'");
  runtime.destroy(&gameObject());
}

}  // namespace VornCore

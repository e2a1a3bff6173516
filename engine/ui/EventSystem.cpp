#include "engine/ui/EventSystem.h"

#include "engine/scene/SceneRuntime.h"

namespace engine {

EventSystem* EventSystem::current() {
  return SceneRuntime::hasCurrent() ? SceneRuntime::current().findObjectOfType<EventSystem>() : nullptr;
}

}  // namespace engine

#include "framework/app/RootSingleton.h"

#include <pthread.h>

#include "engine/scene/SceneRuntime.h"
#include "engine/services/Log.h"

namespace Vorn {

void RootSingleton::removeDuplicate(const std::string& shortName) {
  engine::GameObject& object = gameObject();
  // The transform is counted, so an object normally takes the first branch and stays. The
  // runtime allows a component to be freed inside its own creation step.
  if (object.componentCount() > 1) {
    engine::Log::info("[" + shortName + "::Awake] '" + shortName +
                      "' already created! GameObject has other components, so just destroying newly created component.");
    object.runtime().destroyImmediate(this);
  } else {
    engine::Log::info("[" + shortName + "::Awake] '" + object.name() + "' already created! Destroying newly created one");
    object.runtime().destroyImmediate(&object);
  }
}

std::string RootSingleton::currentThreadName() {
  char name[64] = {};
  pthread_getname_np(pthread_self(), name, sizeof(name));
  return name;
}

void RootSingleton::reportSeveral(const std::string& message) {
  engine::Log::error("[Singleton] Something went really wrong - there should never be more then 1 singletion! Reopening the scene might fix it." +
                     message);
}

}  // namespace Vorn

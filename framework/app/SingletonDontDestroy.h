#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/app/RootSingleton.h"
#include "framework/helpers/TypeName.h"

namespace Vorn {

// Persistent singleton: found and de-duplicated like the scene-bound kind; its creation step
// keeps its object alive across scene loads.
template <class T>
class SingletonDontDestroy : public RootSingleton {
 public:
  // The registered T, else the first live active T found (kept even when there are several).
  static T* instance() {
    if (T* registered = _instance.get()) return registered;
    if (!engine::SceneRuntime::hasCurrent()) return nullptr;
    auto found = engine::SceneRuntime::current().findObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) reportSeveral(" Thread: " + currentThreadName());
    return _instance.get();
  }

 protected:
  void awake() override { claimInstance(); }

  bool claimInstance() {
    return claimSlot(_instance, [this] {
      _instance = gameObject().template getComponent<T>();
      gameObject().runtime().dontDestroyOnLoad(&gameObject());
    });
  }

 private:
  static inline engine::Ref<T> _instance;
};

}  // namespace Vorn
